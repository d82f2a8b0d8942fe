-- In GBK this module's name ends in a backslash.
return {text = "誠"}
