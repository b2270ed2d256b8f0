// Nothing stands in for the bets subsystem any more: its procedures live in bets/,
// autoplay/ and odds/.
