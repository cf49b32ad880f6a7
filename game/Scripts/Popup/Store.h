// The store: a tabbed popup. The item tab lists the store data's items, priced in
// advertisement views; the daily tab has no content yet.
#pragma once
#include "Scripts/Popup/StoreData.h"
#include "Scripts/PopupManager/BaseUIPopup.h"

#include <functional>
#include <memory>
#include <vector>

class ItemPotato : public engine::Component {
public:
    engine::Text* txtQuantity = nullptr;
    engine::Text* txtPriceAds = nullptr;
    engine::Button* btnBuy = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowView(const ProductInfo& productInfo, std::function<void(ItemPotato*)> buy, int timeWatchAds);
    void OnClickBuy();
    void ResultShowAds(bool isSuccess);
    void OnRetryLoadAdsFail();
    const ProductInfo& productInfo() const { return _productInfo; }

private:
    ProductInfo _productInfo;
    std::function<void(ItemPotato*)> _buy;
};

class PotatoCoin : public engine::Component {
public:
    engine::Template item;                      // builds one listed item (an ItemPotato at its root)
    engine::Object* content = nullptr;          // parent of the listed items
    std::shared_ptr<StoreData> storeData;       // empty: the scene's store data
    std::function<void(ItemPotato*)> buy;       // the store's buy action

    void ShowPotatoStore();                     // builds the list once
    int timeWatchAds() const { return _timeWatchAds; }

private:
    int _timeWatchAds = 0;
};

class DailyStore : public engine::Component {};

struct ShopPopup {
    engine::Button* btn = nullptr;              // the tab button
    engine::Image* img = nullptr;               // the tab image
    engine::Object* obj = nullptr;              // the tab's page
};

class Store : public BaseUIPopup {
public:
    DailyStore* dailyStore = nullptr;
    PotatoCoin* potatoCoin = nullptr;
    engine::Button* btnStoreDaily = nullptr;
    engine::Button* btnBuyPotatoCoin = nullptr;
    engine::SpriteRef choose;
    engine::SpriteRef unChoose;
    std::vector<ShopPopup> shopPopups;

    void Start() override;
    void OnEnable() override;

    void ShowDailyStore() {}
    void ShowPotatoCoin();
    void ChooseTab(size_t index);

private:
    void buy(ItemPotato* item);
};
