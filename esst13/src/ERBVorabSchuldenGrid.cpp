/*
 * Makes VorabSchuldenSpalten another name for St13ListenSpalten, so a change there shows here.
 */
#include "esst13/src/ERBVorabSchuldenGrid.h"

#include "esst13/src/St13Liste.h"

const GridSpalte (&VorabSchuldenSpalten)[3] = St13ListenSpalten;
