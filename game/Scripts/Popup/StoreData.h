// The store's authored data: the items it lists and how each is paid for.
#pragma once
#include <vector>

enum class TypePrice { Ads = 0, Free = 1 };   // Ads: paid in advertisement views

struct ProductInfo {
    int quantity = 0;
    TypePrice typePrice = TypePrice::Ads;
};

struct StoreData {
    std::vector<ProductInfo> productInfos;
};
