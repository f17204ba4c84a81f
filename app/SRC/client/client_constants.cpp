/*
 * Holds the one definition of the shared language code.
 */
#include "SRC/client/client_constants.h"

QString loadedLanguage;
