[301] start
Gran (happy): Welcome to my kitchen, dear. Apron on, camera rolling, and not one crisp.
Orvinel (shocked): Gran, I once set fire to a salad.
Gran: That's why we're filming it. A little disaster is very good for the views.
Pim (happy): I've pointed a second camera at the oven. In case it does something dramatic.
Orvinel (happy): Welcome to Whisk Takers, chat! Today's recipe: not burning the house down.

[302] stars 16
Mr Quill: Orvinel? Quill, talent agent. Hold on. No, not you. The other line. Yes, you.
Orvinel (shocked): A real agent? In my Gran's kitchen?
Mr Quill (happy): Your cake went viral. Three countries want the recipe and one wants the cake.
Gran (happy): The secret is butter. The other secret is more butter.
Mr Quill: I'll put that in the contract. Sign here, here, and on the fridge.
Orvinel (happy): Chat, I have an agent! Next I'll need a bigger kitchen. Or a smaller cake.
