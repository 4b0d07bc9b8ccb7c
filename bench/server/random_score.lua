-- wrk script: score updates for random accounts of the seeded ones
-- (keys a1 … aN), each a real write of a rising score. ACCOUNTS comes from
-- the environment.
local accounts = tonumber(os.getenv("ACCOUNTS") or "10000")
local score = 0

request = function()
  score = score + 1
  local key = "a" .. math.random(1, accounts)
  return wrk.format("GET", "/user_update_score.php?user_id=" .. key .. "&high_score=" .. score)
end
