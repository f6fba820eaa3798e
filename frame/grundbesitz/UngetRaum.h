// Giving back a rent row, as every family that walks a building's rent table does.
#pragma once

class ORMIKRaum;
class ORMIKRaumSet;

// Gives back the row fetched from the rent set with baseGet; a null row (a get that found none) gives back nothing.
void UngetRaum(ORMIKRaumSet& set, ORMIKRaum* raum);
