# The cat brings the first card, so she is out of the room meanwhile.
[0] first card
Orvinel (shocked): Hey! What has the cat dragged in this time?
Pim (happy): That's a fan card! Viewers make them for channels they love.
Orvinel: It's a bit chewed.
Pim: Still works. Every card gives you a bonus for good, and spare copies level it up.
Orvinel (happy): Then I'm collecting them all. Good cat. Terrible manners.

[101] stars 2
Gran: Orvinel, dear, who are you talking to in here?
Orvinel (happy): My viewers, Gran! I'm going to be the biggest video star in the world.
Gran: Lovely. I'm three of them, you know. I borrowed the neighbours' phones.
Orvinel (shocked): YOU'RE TurboSnail?
Gran (happy): Keep making this room nicer and the others will come. Every star counts!

[102] stars 24
Dazzle: So this is the bedroom everybody is talking about. How... foldable.
Orvinel (shocked): Dazzle? You have a million fans! What are you doing in my chat?
Dazzle (happy): Checking for competition. All clear!
(Dazzle leaves)
Orvinel: Well, that was rude. And beautifully lit.
Pim (happy): He watched for forty minutes. I have the graph.
Orvinel (happy): Then let's finish this room and find a bigger one. Game on.
