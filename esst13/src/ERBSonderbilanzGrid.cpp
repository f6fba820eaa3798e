/*
 * Binds SonderbilanzSpalten by reference to the shared St13ListenSpalten; nothing is copied.
 */
#include "esst13/src/ERBSonderbilanzGrid.h"

#include "esst13/src/St13Liste.h"

const GridSpalte (&SonderbilanzSpalten)[3] = St13ListenSpalten;
