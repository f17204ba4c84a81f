#pragma once

// Registers the client layer's QML types ("Mirelk" 1.0) and the metatypes its
// signals and invokables carry. Called once by the GUI start-up, before the
// first document is loaded, and by the tests.

void registerClientTypes();
