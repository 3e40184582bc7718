# The snowman speaks for himself in the second story, so he leaves the step meanwhile.
[1000201] start
Orvinel (happy): Happy holidays, chat! We're live from a cosy lodge at the top of a very cold hill.
Flurry (happy): And I'm live from the front step! Hello! I'm Flurry. I'm made of snow.
Orvinel (shocked): A talking snowman! Do you want to come in by the fire?
Flurry (shocked): Absolutely not. Have you met a fire?
Orvinel (happy): Then you're our outdoor reporter! Chat, let's make this the warmest stream on the hill.

[1000202] stars 14, hide 2108
Flurry: Orvinel, I have a problem. The viewers keep sending me scarves.
Orvinel: That's lovely! How many?
Flurry (shocked): Three hundred. I can't see my carrot any more.
Sir Boo (happy): Good evening. I was in the neighbourhood. Well, I was haunting it.
Orvinel (happy): Sir Boo! Chat, a ghost and a snowman in one night!
Sir Boo: The snowman and I have much in common. We are both pale, and we both dread the spring.
Flurry (happy): Stay for cocoa! You can't feel the heat, so you can hold the mugs.
