# Dazzle sits in the guest's chair himself, so the star guest steps out meanwhile.
[1001] start
Mr Quill (happy): I did it. Your own late-night show! A desk, a band, an audience that claps on cue.
Orvinel (shocked): I've never interviewed anybody. What if they're boring?
Mr Quill: Then you're the funny one. If you're both boring, cut to the band. Hold on.
Gran (happy): Your first guest is me, dear. I've prepared a story. It's forty minutes long.
Orvinel (happy): Welcome to Up Way Too Late, chat! Tonight: my Gran, and a very patient band.

[1002] stars 16, hide 1004
Orvinel (happy): My next guest needs no introduction, but he asked for a long one anyway.
Dazzle (happy): Thank you, thank you. Please, hold the applause. No, keep going, actually.
Orvinel: Dazzle, you were my first viewer who wasn't family. Why did you keep watching?
Dazzle: Honestly? You kept getting better. It was very annoying.
Orvinel (shocked): Was that a compliment? On live television?
Dazzle (happy): Cut that bit. Band, play me off. Slowly, I'm waving.
