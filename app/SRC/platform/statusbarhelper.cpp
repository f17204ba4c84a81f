/*
 * Ties the helper to its parent; its answers are constants.
 */
#include "SRC/platform/statusbarhelper.h"

StatusBarHelper::StatusBarHelper(QObject* parent) : QObject(parent) {}
