-- data: sample
dofile("../../sample/tour.lua")
