[401] start
Mr Quill: Big news. The cake fans want a fitness channel. To work off the cake.
Orvinel (shocked): Me? I get tired opening the fridge.
Mr Quill (happy): Perfect. Viewers love a before. We'll sell them the after later. Hold on, other line.
Pim (happy): I got you a treadmill! It only has one speed, but it's a very keen speed.
Orvinel (happy): Welcome to No Pain, No Views, chat. Today we do one push-up. Together.

[402] stars 15
Dazzle (happy): Oh, a gym. How brave of you to sweat in high definition.
Orvinel: Dazzle. Did you come all this way to be rude?
Dazzle: I came to challenge you. A plank contest, live. The loser sings the sponsor song.
Orvinel (happy): Deal. I've trained for this my whole week.
(Dazzle leaves)
Orvinel (shocked): Forty minutes! Chat, he fell asleep on the mat and still lost.
Pim (happy): The clip has a million views. Half of them are people snoring along.
