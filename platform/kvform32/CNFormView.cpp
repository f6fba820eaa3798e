/*
 * Gives CNFormView its runtime class entry, with CScrollView as its base.
 */
#include "kvform32/CNFormView.h"

IMPLEMENT_DYNAMIC(CNFormView, CScrollView)
