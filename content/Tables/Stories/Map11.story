# The octopus speaks for himself in the second story, so he leaves his corner meanwhile.
[1101] start
Pim (happy): Welcome to the seabed! Don't worry, the dome is ninety-nine percent waterproof.
Orvinel (shocked): Pim, what about the other one percent?
Pim: That's the drip in the corner. I've named it Drippy.
Orvinel (happy): Welcome to The Deep Stream, chat. Say hello to the fish. They're saying hello back.
Mr Quill: Orvinel, the signal is terrible. You sound like you're underwater. Hold on.

[1102] stars 15, hide 1108
Inky (happy): Hello! I'm Inky. I edited your last eight videos at the same time.
Orvinel (shocked): An octopus editor! Pim, did you know about this?
Pim (happy): He applied by post. The envelope was very damp.
Inky: I cut out all the boring bits. There weren't any, so I added some whales.
Orvinel (happy): Chat, our editor has eight arms and three hearts, and all three love this channel.
Inky (shocked): That was a secret! Cut that bit. Somebody cut that bit!
