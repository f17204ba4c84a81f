/*
 * Defines the process-wide loadedLanguage string, which starts out empty.
 */
#include "SRC/client_constants.h"

QString loadedLanguage;
