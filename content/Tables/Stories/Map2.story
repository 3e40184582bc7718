[201] start
Pim (happy): Welcome to my uncle's basement! He says it's yours if we never mention the smell.
Orvinel: A gaming channel. Small problem, Pim: I'm awful at games.
Pim: People love watching somebody lose with confidence.
Orvinel (happy): Then I was born for this. Which end of the controller is the front?

[202] stars 18
Orvinel (shocked): Eleven rounds! Who is this KnitWit, and why can't I beat them?
Gran (happy): You always dodge left, dear. You did it as a toddler too.
Orvinel (shocked): GRAN?
Gran: Two hundred thousand people watched. And saw you eat crisps for dinner.
Orvinel: They're... vegetable flavoured.
Gran (happy): When you've finished down here, you're learning to cook. On camera.
