[701] start
Pim (happy): On the road at last! The van has a bed, a kettle and only one mysterious noise.
Orvinel: Where exactly are we, Pim?
Pim: The map says "here". The drone says "somewhere lovely". I'm letting the drone drive.
Orvinel (happy): Welcome to Van Tastic Voyage, chat! Tonight we camp, we cook, we don't get lost.
Pim (shocked): Small update on the not getting lost.

[702] item 707 level 1
Orvinel (shocked): Chat, there's a raccoon in the van. He's eating my crisps. He's wearing my hat.
Gran: Don't shout at him, dear. He's clearly a fan.
Orvinel: Gran? How are you on this call?
Gran (happy): Pim gave me the password. Your raccoon has better manners than Pim's uncle.
Orvinel (happy): Fine. He can stay. But he's doing the washing up.
Mr Quill: Good news, the raccoon has an agent. Bad news, it's me. Hold on, he's calling.
