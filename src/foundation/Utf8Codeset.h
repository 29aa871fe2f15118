// The program's texts are UTF-8 in the sources, and the toolkit converts a
// narrow string through the C library's character set. In the "C" locale
// (an empty environment, or a German locale that is not installed) every
// text with an umlaut would come out empty. UseUtf8Codeset switches the
// character-set category to UTF-8 when the current one is not; the other
// categories (numbers, dates, messages) stay as they are.
#pragma once

// Call once at start-up, after the toolkit and its locale are set up, and
// again after anything that sets the whole locale. True when the character
// set is UTF-8 afterwards.
bool UseUtf8Codeset();
