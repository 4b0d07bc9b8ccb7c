-- wrk script: every request raises the best score, so every one is a real
-- write (a score that does not beat the best changes nothing on disk).
local score = 0

request = function()
  score = score + 1
  return wrk.format("GET", "/user_update_score.php?user_id=bench&high_score=" .. score)
end
