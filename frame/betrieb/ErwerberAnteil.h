// How an acquirer's share is shown: a percentage above 0 with at most two decimals, otherwise the fraction.
#pragma once

class ORMIKErwerber;

// True when |p·100 − floor(p·100)| is below 0.001.
bool HoechstensZweiNachkommastellen(double prozent);
// The share is shown and kept as a percentage (above 0, at most two decimals), not as a fraction.
bool AnteilAlsProzent(const ORMIKErwerber& e);
