-- wrk script: jewel reads of random accounts of the seeded ones (keys a1 … aN).
local accounts = tonumber(os.getenv("ACCOUNTS") or "10000")

request = function()
  return wrk.format("GET", "/user_get_jewels.php?id=a" .. math.random(1, accounts))
end
