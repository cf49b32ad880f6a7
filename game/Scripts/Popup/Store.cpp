/*
 * Runs the shop popup: Store switches its tabs, PotatoCoin fills a list from the store data, and
 * each ItemPotato shows one product and passes its tap to a callback. That callback travels from
 * Store::Start() through PotatoCoin into every item as the list is built. The result of an
 * advertisement comes back separately, through ShowAdsRewardSignal, to the items enabled at that
 * moment.
 */
#include "Scripts/Popup/Store.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "Scripts/Extension/GameSignals.h"

#include "engine/log/log.h"

namespace {
// The scene's store data, or null outside a game scene.
std::shared_ptr<StoreData> SceneStoreData() {
    GlobalDataManager* g = GlobalDataManager::Ins();
    return g ? g->storeData : nullptr;
}
} // namespace

// ---- ItemPotato ------------------------------------------------------------------------------

void ItemPotato::Start() {
    engine::Weak<ItemPotato> self(this);
    if (btnBuy) btnBuy->onClick.AddListener([self] { if (self) self->OnClickBuy(); });
}

// Paired with OnDisable(), so a hidden item gets no results and repeated showings do not add a
// second listener.
void ItemPotato::OnEnable() {
    engine::Signals::Get<ShowAdsRewardSignal>().AddListener(this, &ItemPotato::ResultShowAds);
}

void ItemPotato::OnDisable() {
    engine::Signals::Get<ShowAdsRewardSignal>().RemoveListener(this, &ItemPotato::ResultShowAds);
}

void ItemPotato::ShowView(const ProductInfo& productInfo, std::function<void(ItemPotato*)> buy, int timeWatchAds) {
    _buy = std::move(buy);
    _productInfo = productInfo;
    gameObject()->SetActive(true);
    const bool ads = productInfo.typePrice == TypePrice::Ads;
    if (txtPriceAds) txtPriceAds->gameObject()->SetActive(ads);
    // A quantity of 5 with 2 views watched gives "x5" here and "2/5" on the price label, which is
    // visible only for products paid by advertisements.
    if (txtQuantity) txtQuantity->text = "x" + std::to_string(productInfo.quantity);
    if (txtPriceAds) txtPriceAds->text = std::to_string(timeWatchAds) + "/" + std::to_string(productInfo.quantity);
}

void ItemPotato::OnClickBuy() {
    // Locked before the callback runs, so a second tap cannot start another request;
    // ResultShowAds() unlocks it on success and failure alike.
    if (_productInfo.typePrice == TypePrice::Ads && btnBuy) btnBuy->interactable = false;
    if (_buy) _buy(this);
}

// The signal carries only success or failure, no product, so every enabled advertisement item
// reacts to it.
void ItemPotato::ResultShowAds(bool isSuccess) {
    if (_productInfo.typePrice != TypePrice::Ads) return;
    if (isSuccess) {
        if (btnBuy) btnBuy->interactable = true;
    } else {
        OnRetryLoadAdsFail();
    }
}

void ItemPotato::OnRetryLoadAdsFail() {
    if (btnBuy) btnBuy->interactable = true;
    if (gameObject()->activeInHierarchy()) engine::log::info("Quảng cáo không khả dụng");
}

// ---- PotatoCoin ------------------------------------------------------------------------------

void PotatoCoin::ShowPotatoStore() {
    if (!content || !item) return;
    // Built once: the list stays under content from the first opening of the tab on.
    if (!content->GetComponentsInChildren<ItemPotato>(true).empty()) return;
    // The list's own data wins over the scene's. With neither, nothing is built and the next call
    // tries again.
    std::shared_ptr<StoreData> data = storeData ? storeData : SceneStoreData();
    if (!data) return;
    for (const ProductInfo& info : data->productInfos) {
        engine::Object* o = engine::Instantiate(item, content);
        // Each item gets its own copy of buy, so setting PotatoCoin's callback later does not
        // reach items already built.
        if (auto* it = o->GetComponent<ItemPotato>()) it->ShowView(info, buy, _timeWatchAds);
    }
}

// ---- Store -----------------------------------------------------------------------------------

void Store::Start() {
    BaseUIPopup::Start();
    engine::Weak<Store> self(this);
    if (btnStoreDaily) btnStoreDaily->onClick.AddListener([self] { if (self) self->ShowDailyStore(); });
    if (btnBuyPotatoCoin) btnBuyPotatoCoin->onClick.AddListener([self] { if (self) self->ShowPotatoCoin(); });
    // The index is captured by value, so each button keeps its own tab number after the loop ends.
    for (size_t i = 0; i < shopPopups.size(); ++i)
        if (shopPopups[i].btn) shopPopups[i].btn->onClick.AddListener([self, i] { if (self) self->ChooseTab(i); });
    // A callback set beforehand is kept; the default one is installed only when there is none.
    if (potatoCoin && !potatoCoin->buy)
        potatoCoin->buy = [self](ItemPotato* it) { if (self) self->buy(it); };
}

void Store::OnEnable() {
    BaseUIPopup::OnEnable();
    // Each showing starts on the first tab, whichever was open before.
    if (!shopPopups.empty()) ChooseTab(0);
}

void Store::ChooseTab(size_t index) {
    for (auto& tab : shopPopups) {
        if (tab.obj) tab.obj->SetActive(false);
        if (tab.img) tab.img->sprite = unChoose;
    }
    // Checked after the reset on purpose to note: with 3 tabs, index 3 leaves all of them hidden
    // and unmarked.
    if (index >= shopPopups.size()) return;
    if (shopPopups[index].obj) shopPopups[index].obj->SetActive(true);
    if (shopPopups[index].img) shopPopups[index].img->sprite = choose;
}

void Store::ShowPotatoCoin() {
    if (potatoCoin) potatoCoin->ShowPotatoStore();
}

void Store::buy(ItemPotato* item) {
    // Items priced in advertisement views wait for ShowAdsRewardSignal; nothing else is sold.
    (void)item;
}
