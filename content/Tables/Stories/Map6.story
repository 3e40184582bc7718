[601] start
Dazzle (happy): Welcome to my favourite salon. I suppose you may film here. Quietly.
Orvinel (shocked): Dazzle is teaching me make-up? Chat, is this a trap?
Dazzle: A before as good as yours is too rare to waste. No offence.
Orvinel: Some offence taken.
Dazzle (happy): Lesson one: the mirror is your friend. Lesson two: I am the mirror's best friend.

[602] stars 14
Gran (happy): Orvinel, your viewers have voted. I'm the next makeover!
Orvinel (happy): Gran, you look twenty years younger. Well, fifteen. Ten, under this light.
Gran (happy): The poodle winked at me. I haven't been winked at since the olden days.
Dazzle (shocked): Your grandmother has more fans than me now. How is that even allowed?
Orvinel (happy): Chat, be kind to Dazzle. He's having a bad hair day. His very first one.
Mr Quill: Lovely. Now pack your bags, the tour van leaves at dawn. No, the poodle stays.
