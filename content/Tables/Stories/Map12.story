[1201] start
Mr Quill (shocked): Orvinel, sit down. The viewers have voted you Queen of the Internet.
Orvinel: That's not a real title, Mr Quill.
Mr Quill (happy): It is now. It came with a castle. And a knight. He's very polite, he's on hold.
Gran (happy): I always knew you were royalty, dear. You used to wave at the bin lorry.
Orvinel (happy): Welcome to Her Royal Highness, chat! Please bow. Or just press the bell.

[1202] item 1208 level 1
Orvinel (shocked): Chat, there's a dragon on my carpet. He's sweet. He's also on fire.
Pim (happy): He's the new lighting! Nobody has ever filmed with a dragon before.
Gran: Does he bite, dear?
Orvinel: Only the nasty comments. Look, he's eating one now.
Dazzle (happy): A castle and a dragon. Fine. You win. May I at least be a duke?
Orvinel (happy): You may be the Duke of the Moat, Dazzle. It's damp, but it's very shiny.
