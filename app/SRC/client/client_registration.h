#pragma once

// Registers the client layer's QML types ("Mirelk" 1.0, declared in their
// headers) and the metatypes its signals and invokables carry. Called by the
// GUI start-up, before the first document is loaded, and by the tests; the
// first call registers, later ones find it done.

void registerClientTypes();
