[501] start
Pim (happy): Big announcement! We're a band now. I play the keyboard with both hands.
Orvinel: We don't know any songs, Pim.
Pim: So we write some. How hard can it be? It's mostly shouting and confidence.
Gran (happy): I'll take the drums, dear. I was quite wild in my day.
Orvinel (shocked): Gran, you're holding the sticks like knitting needles!
Gran (happy): And I'll knit you a beat you'll never forget.

[502] stars 16
Mr Quill (shocked): Orvinel! The garage song is number one. Yes, that chart. Hold on.
Orvinel (happy): The song about losing my keys?
Mr Quill (happy): Twelve million people have lost their keys with you. Now they want you up close.
Orvinel (shocked): Up close? I cut my own fringe with the kitchen scissors.
Mr Quill: We could tell. I've booked you a salon. Don't thank me, thank my other line.
