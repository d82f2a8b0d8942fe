-- data: sample
-- screen: 16:9
dofile("../../sample/tour.lua")
