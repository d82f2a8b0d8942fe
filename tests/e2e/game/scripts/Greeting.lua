Greeting = "你好"
