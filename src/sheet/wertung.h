// The rules: points of five dice in each of the thirteen categories.
#pragma once

// Ascending exchange sort of five values.
void sortieren(int& a, int& b, int& c, int& d, int& e);

// Points of the dice values w1..w5 (0 = blank, 1..6 faces) in category 1..13; 0 for any other category.
int wertung(int w1, int w2, int w3, int w4, int w5, int kategorie);
