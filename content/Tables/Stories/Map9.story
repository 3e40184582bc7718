[901] start
Orvinel (happy): Sun, sand and a studio with no ceiling! Chat, this is Shore Thing.
Mr Quill: Lovely. I'll take my calls from the hammock. Hold on. Yes, it's a work hammock.
Orvinel: Mr Quill, is this a holiday or a job?
Mr Quill (happy): In show business, a holiday is a job with sun cream.
Pim (happy): I've waterproofed everything! Except me. I'm not waterproof at all.

[902] stars 15
Dazzle (happy): Ahoy, little beach hut. Do you like my yacht? It has a smaller yacht inside it.
Orvinel: Dazzle! Are you following me around the world?
Dazzle: I'm doing a beach channel. On this beach. Entirely by coincidence.
Orvinel (happy): Then it's a sandcastle contest. The winner keeps the sunset.
Dazzle (shocked): Your parrot just told my viewers my real hair colour!
Orvinel (happy): He's a very honest parrot. Chat, say thank you to the parrot.
