-- Ends as soon as the sample's login screen has been drawn.
if not Login.isShown() then Host.frames(1) end
assert(Login.isShown())
