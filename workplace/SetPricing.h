#pragma once

#include <vector>

// What a set of items is worth: the sum of their catalogue prices, its star rating and what a
// sale of it is expected to take at the current shop size.
namespace SetPricing {

// Sum of the catalogue "PRICE" of the items; 0 for none.
int priceOf(const std::vector<int>& items);

// The star rating of exactly five items (1..5); 0 for any other count.
int starOf(const std::vector<int>& items);

// Sets a sale sells at the current shop-expansion level (its shelf count, truncated).
int shelfCount();

// The takings of a sale of sets at `price`: shelf count × price (saturated, never wrapped).
int expectedTakings(int price);

}  // namespace SetPricing
