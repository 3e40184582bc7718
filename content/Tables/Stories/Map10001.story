[1000101] start
Orvinel (happy): Good evening, chat! Tonight we're live from a manor that is definitely not haunted.
Sir Boo: Ahem. Boo.
Orvinel (shocked): Pim, that's a wonderful costume. Pim? Why can I see the wall through you?
Sir Boo: Three hundred years I have haunted this house, madam, and not one review.
Orvinel (happy): You need a party. Give me some pumpkins and I'll make you famous by midnight.

[1000102] stars 14
Sir Boo (shocked): They are sending me little hearts. Is it a curse?
Orvinel (happy): They adore you! Your chain rattling is top of the charts.
Sir Boo (happy): I have not felt so alive since... well. Since.
Orvinel: The other channels are catching up, though. Have you anything scarier?
Sir Boo (happy): I could read out the heating bill.
