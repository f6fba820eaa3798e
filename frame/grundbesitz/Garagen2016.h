// The rows of Tiefgarage, Carport and Garage that the 2016 forms add for the Ertragswert: the usual rents and the
// counts of the building.
#pragma once

class CDataExchange;
class ORMIKGebaeude;

void ExchangeGaragen2016(CDataExchange* pDX, ORMIKGebaeude& haus);
