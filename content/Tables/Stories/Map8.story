[801] start
Pim (happy): Welcome to my dream: a real lab! I built the lightning coil myself. Mostly.
Orvinel: Mostly?
Pim: The manual had pictures. Then it had smoke. Goggles on, please.
Orvinel (happy): Chat, this is Don't Try This. We try it, so that you don't have to.
Pim (shocked): Please don't touch the blue one. Or the green one. Just stand very still.

[802] stars 15
Gran: Orvinel, dear, your robot intern has been writing to me.
Orvinel (shocked): He can write?
Gran (happy): He asked for my scone recipe and did some science on it. Now they float.
Orvinel (happy): Floating scones! Chat, this is the greatest discovery of our time.
Mr Quill (happy): And the greatest sponsorship. Hold on. Right. Even geniuses need a holiday.
Orvinel: A holiday? Where?
Mr Quill: I've booked you a beach. Yes, the whole beach. Bring the scones, tie them down.
