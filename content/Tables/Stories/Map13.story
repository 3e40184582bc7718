# The superfan speaks for himself in the second story, so he leaves his spot meanwhile.
[1301] start
Pim (happy): Ten, nine... Actually, we've landed already. I got excited. Welcome to the moon!
Orvinel (shocked): Pim, we're streaming from the moon. From a bedroom to the moon!
Mr Quill: The signal takes three seconds. Say something clever, then wait.
Orvinel (happy): Hello, Earth! Is it working? Chat, wave if you can see us.
Gran (happy): I can see you, dear! The whole bowling club is waving.

[1302] stars 16, hide 1308
Zib (happy): Greetings, Orvinel! I have watched every video since the bedroom. Twice.
Orvinel (shocked): An alien. In my chat. In person!
Zib: My whole planet watches. We learned your language from the cooking videos.
Orvinel: So you can all say "more butter"?
Zib (happy): Fluently. And we adored the cat. One day, please, come and film on our planet.
Gran (happy): Only if she's home for tea. I'm proud of you, dear. Now say goodnight to the universe.
Orvinel (happy): Goodnight, universe! Thank you for watching. Same time tomorrow, and bring a friend.
