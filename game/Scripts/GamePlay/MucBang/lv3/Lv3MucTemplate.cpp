// The kimbap kitchen. One counter, four stations that take turns on it: the rice cooker with its
// rice bag and water bottle on the right; the cutting board with the grater, then the sausage;
// the bamboo mat with the seaweed sheet; the finished plate. The bowl and the two plates live in
// their own layer, under the stations' tools, so every carried heap draws over its plate.
#include "Scripts/GamePlay/MucBang/CookingArt.h"
#include "Scripts/GamePlay/MucBang/lv3/Lv3Muc.h"
#include "Scripts/GamePlay/MucBang/lv3/KimbapKit.h"
#include "Scripts/GamePlay/MucBang/lv3/Lv3MucLevels.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

using namespace engine;
using namespace scenekit;

namespace {

// Each ingredient has its fill and edge colours here for all stations, so a change reaches the
// heaps, the loose sticks and the finished slices together. kRice is the cooked rice, kRiceRaw the
// grains poured from the bag and lying in the pot.
const Color kRice = Color::rgb(0xFFFDF6), kRiceRaw = Color::rgb(0xF1E7CF), kRiceEdge = Color::rgb(0xD9CFB6);
const Color kNori = Color::rgb(0x1D3322), kNoriEdge = Color::rgb(0x0E1C12);
const Color kCarrot = Color::rgb(0xFF8A2B), kCarrotDark = Color::rgb(0xD9661A);
const Color kCucumber = Color::rgb(0x5DBB4A), kCucumberDark = Color::rgb(0x2F7D32);
const Color kSausage = Color::rgb(0xF39AA0), kSausageDark = Color::rgb(0xC45A66), kCasing = Color::rgb(0xCC4B43);
const Color kCasingDark = Color::rgb(0x98302B);
const Color kWood = Color::rgb(0xE3B27A), kWoodDark = Color::rgb(0xA8733D);
const Color kPlate = Color::rgb(0xFFFFFF), kPlateRim = Color::rgb(0x7FA7D9);
const Color kSteel = Color::rgb(0xCBD3DB), kSteelDark = Color::rgb(0x7F8A95);
// Half the distance between the two cooked heaps: 260 apart, past the spoon's 230 reach.
constexpr float kHeapX = 130;
// The numbers: 260 between the heaps against a reach of 230 plus a margin of 20. Lowering kHeapX
// to 120 would leave 240, below the required 250, and stop the build.
static_assert(2 * kHeapX > NoiCom::kScoopRadius * kUnitsPerWorld + 20, "a spoon on one heap must not reach the other");

// A touchable area that draws nothing: the hit rectangle of an item drawn by its children.
Image* HitArea(Object& o) {
    // The Image is there for its rectangle, which the pointer is tested against; the clear colour
    // keeps it out of sight while the children do the drawing.
    Image* im = o.AddComponent<Image>();
    im->color = Color::clear();
    return im;
}

template <class T>
T* AddItem(Object& parent, const std::string& name, SpriteRef sprite, Vec2 pos, Vec2 size) {
    T* item = AddDragItem<T>(parent, name, std::move(sprite), pos, size);
    item->enableDrag = false;   // each step hands its tool to the finger
    return item;
}

// A dashed guide along the local y axis.
Object* GuideLine(Object& parent, const std::string& name, Vec2 pos, float length, bool horizontal = false) {
    Object* l = Node(parent, name, pos, horizontal ? Vec2{length, 12} : Vec2{12, length});
    // Dashes are 24 long and 40 apart, the first centred 20 in from the end. A length of 240 gives
    // six, from -100 to 100; 220 gives five, from -90 to 70, because the fraction is cut off.
    int dashes = static_cast<int>(length / 40);
    for (int i = 0; i < dashes; ++i) {
        float t = -length / 2 + 20 + static_cast<float>(i) * 40;
        Vec2 at = horizontal ? Vec2{t, 0} : Vec2{0, t};
        Vec2 sz = horizontal ? Vec2{24, 8} : Vec2{8, 24};
        Decor(*l, "Dash", Box(Color::rgb(0xFFFFFF, 0.95f), sz, 4, Color::rgb(0x37474F, 0.8f), 2), at, sz);
    }
    l->SetActive(false);
    return l;
}

// A kitchen knife pointing down at rotation 0: the blade's tip is 160 below its centre.
Knife* AddKnife(Object& parent, const std::string& name) {
    Object* o = Node(parent, name, kimbap::Out(), {100, 320});
    HitArea(*o);
    Knife* k = o->AddComponent<Knife>();
    // Put together by hand instead of through AddItem, so the fields of the drag item have to be
    // filled in here. The visible parts are children and turn and move with this object.
    k->rectTransform = o;
    k->img = o->GetComponent<Image>();
    k->enableDrag = false;
    // Polygon points count from the sprite's lower left corner, y up: (10, 0) is the tip. The
    // sprite is 210 high and centred at y -55, which puts the tip at -160, so a knife placed at y
    // 210 touches y 50.
    Decor(*o, "Blade", sprites::Polygon({{10, 0}, {70, 110}, {70, 210}, {0, 210}, {0, 60}}, Color::rgb(0xE4E9EE), kSteelDark, 4),
          {-5, -55}, {70, 210});
    Decor(*o, "Bolster", Box(kSteelDark, {80, 18}, 6), {0, 56}, {80, 18});
    Decor(*o, "Handle", Box(Color::rgb(0x6D4C41), {58, 100}, 20, Color::rgb(0x4E342E), 4), {0, 112}, {58, 100});
    for (float y : {95.0f, 128.0f}) Decor(*o, "Rivet", Ball(Color::rgb(0xE0E0E0), {12, 12}), {0, y}, {12, 12});
    o->SetActive(false);
    return k;
}

Skeleton* AddAnim(Object& parent, const std::string& name, Vec2 pos, Vec2 size, SkeletonAnimation anim, SpriteRef base) {
    Skeleton* sk = AddSkeleton(parent, name, Anims(name, std::move(base), {std::move(anim)}), pos, size);
    sk->gameObject()->SetActive(false);
    return sk;
}

SpriteRef Stream(Color c, float wobble) {
    // The first two points are the lower end: wobble shifts it sideways while the upper end stays
    // put, so frames with 0, 8 and -6 look like a swaying stream.
    return sprites::Polygon({{40 + wobble, 0}, {80 + wobble, 0}, {70, 200}, {50, 200}}, c);
}

// ---- background -------------------------------------------------------------------------------

void BuildKitchen(Object& root) {
    Object* k = Layer(root, "Kitchen");
    Fill(*k, "Wall", Color::rgb(0xFFF3E3), {0, 0}, {1080, 1920});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 9; ++col) {
            float x = -480.0f + col * 120 + (row % 2) * 60;
            Decor(*k, "Tile", Box(Color::rgb(0xFBE6CF), {112, 72}, 8), {x, 700.0f - row * 80}, {112, 72});
        }
    Fill(*k, "Counter", kWood, {0, -330}, {1080, 1260});
    Fill(*k, "CounterEdge", kWoodDark, {0, 290}, {1080, 22});
    for (int i = 0; i < 5; ++i) Fill(*k, "Grain", Color::rgb(0xD9A66C), {0, -80.0f - i * 170}, {1080, 5});
}

// ---- the rice cooker station --------------------------------------------------------------------

SpriteRef BagSprite() {
    return Label(Box(Color::rgb(0xF5E6C8), {240, 300}, 28, Color::rgb(0xB89B6A), 6), "GẠO", Color::rgb(0x8D6E3F), 54);
}
SpriteRef BottleSprite() { return Box(Color::rgb(0xBFE6FF, 0.95f), {170, 300}, 44, Color::rgb(0x5AA9E6), 6); }

TuiGao* BuildRiceBag(Object& station, Knife** knifeOut) {
    TuiGao* bag = AddItem<TuiGao>(station, "TuiGao", BagSprite(), kimbap::Out(), {240, 300});
    Object* b = bag->gameObject();
    Decor(*b, "Grain", sprites::Emoji("🌾", 128), {0, -70}, {110, 110});
    // A child of the bag, so it rides along with it. It fills the top 50 of the bag, y 100 to 150,
    // and the guide below sits on its lower edge.
    Object* strip = Decor(*b, "XeTui", Box(Color::rgb(0xE9D3A6), {240, 50}, 14, Color::rgb(0xB89B6A), 5), {0, 125}, {240, 50})->gameObject();
    bag->xeTui = strip;
    bag->rectTui = b;
    bag->line = GuideLine(*b, "Line", {0, 98}, 250, true);
    bag->posTuiGao = {320, 300, 0};
    bag->posXeTui = {150, 260, 0};
    // With the bag at (320, 300) the guide lies at y 398, and a knife centred at y 560 has its tip
    // at 400. The stroke from x 170 to 470 begins and ends 30 outside the bag, which spans 200 to
    // 440.
    bag->posDaoStart = {170, 560, 0};
    bag->posDaoEnd = {470, 560, 0};
    bag->posDoGao = {-20, 330, 0};
    bag->posMoveDoGao = Node(station, "PosMoveDoGao", {-40, 380}, {10, 10});

    SkeletonAnimation pour{"do_gao", 1.5f, Motion::Frames, 0, {Stream(kRiceRaw, 0), Stream(kRiceRaw, 8), Stream(kRiceRaw, -6)}, nullptr};
    // The pot's opening is at y 110 once the pot stands at posNoiInit, reaching from 50 to 170;
    // the stream, 200 high and centred at 260, ends at 160, just inside it.
    bag->animDoGao = AddAnim(station, "AnimDoGao", {-120, 260}, {120, 200}, pour, Stream(kRiceRaw, 0));
    Decor(*bag->animDoGao->gameObject(), "BagTipped", BagSprite(), {60, 150}, {200, 250}, 125);

    Knife* knife = AddKnife(station, "KnifeTui");
    knife->minX = 170;
    knife->maxX = 470;
    // Equal limits lock the knife's height, so the finger can only draw it sideways along the
    // guide.
    knife->minY = knife->maxY = 560;
    bag->knife = knife;
    *knifeOut = knife;
    return bag;
}

BinhNuoc* BuildBottle(Object& station) {
    BinhNuoc* bottle = AddItem<BinhNuoc>(station, "BinhNuoc", BottleSprite(), kimbap::Out(), {170, 300});
    Object* b = bottle->gameObject();
    Decor(*b, "Cap", Box(Color::rgb(0x1E88E5), {90, 46}, 10), {0, 170}, {90, 46});
    Decor(*b, "Water", Box(Color::rgb(0x64B5F6, 0.8f), {140, 170}, 36), {0, -55}, {140, 170});
    Decor(*b, "Drop", sprites::Emoji("💧", 128), {0, -50}, {90, 90});
    bottle->posBinhInit = {330, -330, 0};
    // Same pouring place as the bag's, and the stream below also shares the bag stream's place,
    // since both fill the one pot.
    bottle->posDo = {-20, 330, 0};
    bottle->posBinhMoveDo = Node(station, "PosBinhMoveDo", {-40, 380}, {10, 10});
    SkeletonAnimation pour{"do_nuoc", 1.5f, Motion::Frames, 0,
                           {Stream(Color::rgb(0x7CC4F4), 0), Stream(Color::rgb(0x7CC4F4), 8), Stream(Color::rgb(0x7CC4F4), -6)}, nullptr};
    bottle->animDoNuoc = AddAnim(station, "AnimDoNuoc", {-120, 260}, {120, 200}, pour, Stream(Color::rgb(0x7CC4F4), 0));
    Decor(*bottle->animDoNuoc->gameObject(), "BottleTipped", BottleSprite(), {60, 150}, {150, 270}, 125);
    b->SetActive(false);
    return bottle;
}

NoiCom* BuildCooker(Object& station, Object& containers) {
    // The component sits on the station while the pot is a child held in rectNoi, so moving the
    // pot leaves the bag, bottle and spoon, its siblings, where they are.
    NoiCom* noi = station.AddComponent<NoiCom>();
    noi->posNoiInit = {-170, -60, 0};
    Object* c = Node(station, "NoiCom", kimbap::Out(), {520, 560});
    noi->rectNoi = c;

    // The open lid stands behind the pot.
    Object* napMo = Decor(*c, "NapMo", Oval(Color::rgb(0xF3EFE6), {400, 140}, Color::rgb(0xB9B2A3), 6), {-120, 320}, {400, 140}, 25)->gameObject();
    napMo->GetComponent<Image>()->raycastTarget = true;
    Decor(*napMo, "Handle", Box(Color::rgb(0x8D939A), {90, 30}, 12), {0, 72}, {90, 30});
    noi->btnNapMo = napMo->AddComponent<Button>();
    napMo->SetActive(false);
    noi->napMo = napMo;

    // The pot's contents are added before Body, so the body, whose top edge is at y 170, hides
    // their lower parts: a heap spans y 135 to 255 and shows from 170 up.
    Decor(*c, "Opening", Oval(Color::rgb(0x4A4A4A), {420, 120}, Color::rgb(0x9E9E9E), 8), {0, 170}, {420, 120});
    noi->gao1 = Decor(*c, "Gao1", Oval(kRiceRaw, {390, 90}, kRiceEdge, 4), {0, 60}, {390, 90})->gameObject();
    noi->gao2 = Decor(*c, "Gao2", Oval(Color::rgb(0xE8DCC0), {340, 70}), {0, 40}, {340, 70})->gameObject();
    noi->nuoc = Decor(*c, "Nuoc", Oval(Color::rgb(0x8FD0F5, 0.85f), {400, 100}), {0, 80}, {400, 100})->gameObject();
    // The heaps sit farther apart than the spoon reaches, so a spoon dropped on one heap takes
    // that heap and never its neighbour.
    noi->com1 = Decor(*c, "Com1", Oval(kRice, {170, 120}, kRiceEdge, 5), {-kHeapX, 195}, {170, 120})->gameObject();
    noi->com2 = Decor(*c, "Com2", Oval(kRice, {170, 120}, kRiceEdge, 5), {kHeapX, 195}, {170, 120})->gameObject();
    for (Object* o : {noi->gao1, noi->gao2, noi->nuoc, noi->com1, noi->com2}) o->SetActive(false);

    Decor(*c, "Body", Box(Color::rgb(0xFAF7F0), {520, 400}, 70, Color::rgb(0xC9C2B2), 8), {0, -30}, {520, 400});
    Decor(*c, "Panel", Box(Color::rgb(0x5D6D7E), {320, 150}, 30, Color::rgb(0x3E4A56), 5), {0, -70}, {320, 150});
    Decor(*c, "Logo", sprites::Emoji("🍚", 128), {-90, -70}, {96, 96});
    Decor(*c, "Foot", Box(Color::rgb(0xB0A99A), {440, 30}, 12), {0, -240}, {440, 30});
    noi->lightNau = Decor(*c, "LightNau", Ball(Color::rgb(0xFF5252), {34, 34}, Color::rgb(0xFFCDD2), 5), {0, -30}, {34, 34})->gameObject();

    Object* sw = Node(*c, "CongTac", {80, -60}, {100, 74});
    Image* swImg = sw->AddComponent<Image>();
    swImg->sprite = Label(Box(Color::rgb(0xFF8A3D), {100, 74}, 18, Color::rgb(0xC55A11), 5), "ON", Color::white(), 30);
    noi->btnNut = sw->AddComponent<Button>();
    noi->congTac = sw;

    Object* bar = Decor(*c, "ProgressNau", Box(Color::rgb(0x37474F), {380, 40}, 20), {0, -185}, {380, 40})->gameObject();
    Object* fill = Node(*bar, "Fill", {0, 0}, {364, 26});
    noi->imgFill = fill->AddComponent<Image>();
    noi->imgFill->sprite = Box(Color::rgb(0x66BB6A), {364, 26}, 13);
    noi->imgFill->fillMethod = FillMethod::Horizontal;
    noi->imgFill->fillAmount = 0;
    noi->imgFill->raycastTarget = false;
    bar->SetActive(false);
    noi->progressNau = bar;

    // Added after the contents and the body so that the closed lid covers the opening. The lid is
    // two drawings, this one and napMo, and the level starts with this one visible and the open
    // one hidden.
    Object* napDong = Decor(*c, "NapDong", Oval(Color::rgb(0xF3EFE6), {480, 170}, Color::rgb(0xB9B2A3), 6), {0, 205}, {480, 170})->gameObject();
    napDong->GetComponent<Image>()->raycastTarget = true;
    Decor(*napDong, "Handle", Box(Color::rgb(0x8D939A), {110, 36}, 14), {0, 80}, {110, 36});
    Decor(*napDong, "Vent", Ball(Color::rgb(0x8D939A), {30, 30}), {120, 20}, {30, 30});
    noi->btnNapDong = napDong->AddComponent<Button>();
    noi->napDong = napDong;

    noi->khoi = Decor(*c, "Khoi", sprites::Emoji("♨️", 128), {0, 330}, {150, 150})->gameObject();
    noi->khoi->SetActive(false);

    // The bowl: in the containers layer, since it travels on to the rolling mat.
    Object* bowl = Node(containers, "BatCom", kimbap::Out(), {300, 190});
    // The bowl's rectangle draws nothing and takes no touch, so it can't catch a press meant for
    // the portions inside it.
    bowl->AddComponent<Image>()->color = Color::clear();
    bowl->GetComponent<Image>()->raycastTarget = false;
    BatCowm* bat = bowl->AddComponent<BatCowm>();
    Decor(*bowl, "BowlBack", Oval(Color::rgb(0x3E6FB8), {300, 80}), {0, 40}, {300, 80});
    // The portions come between the bowl's back and front so they look as if they lie in it. There
    // are two, as many as the heaps in the pot, and both start hidden.
    for (float x : {-55.0f, 55.0f}) {
        ComKimBap* portion = AddItem<ComKimBap>(*bowl, x < 0 ? "ComKimBap1" : "ComKimBap2",
                                                Oval(kRice, {130, 90}, kRiceEdge, 5), {x, 58}, {130, 90});
        portion->gameObject()->SetActive(false);
        bat->com.push_back(portion);
    }
    Decor(*bowl, "BowlFront", sprites::Polygon({{0, 110}, {300, 110}, {250, 10}, {50, 10}}, Color::rgb(0x5C8DD6), Color::rgb(0x2F5E9E), 6),
          {0, -40}, {300, 110});
    Decor(*bowl, "Pattern", Box(Color::rgb(0xFFFFFF, 0.8f), {200, 12}, 6), {0, -25}, {200, 12});
    bowl->SetActive(false);
    noi->batCom = bat;
    noi->posBatComInit = {-250, -560, 0};

    ThiaCowm* spoon = AddItem<ThiaCowm>(station, "ThiaCom", sprites::Emoji("🥄", 256), kimbap::Out(), {240, 240});
    spoon->com = Decor(*spoon->gameObject(), "Com", Oval(kRice, {90, 64}, kRiceEdge, 4), {-52, 52}, {90, 64})->gameObject();
    spoon->com->SetActive(false);
    spoon->gameObject()->SetActive(false);
    noi->thiaCom = spoon;
    noi->posThiaInit = {300, -440, 0};
    // Over the first heap and over the second (the spoon's place, its rice to the upper left).
    const float potX = noi->posNoiInit.x, spoonX = 15;
    // This place is over com1, the left heap at x -300, while posThiaXucCom1 is over com2 at -40,
    // so the numbers in the names don't follow the heaps'. The spoon stands 15 to the right of
    // each, at -285 and -25. Both are worked out from posNoiInit.x, so they move with the pot's
    // place.
    noi->posThiaXucCom2 = {potX - kHeapX + spoonX, 200, 0};
    noi->posThiaXucCom1 = {potX + kHeapX + spoonX, 200, 0};
    // The spoon's rice hangs at (-52, 52) from its centre, so here it is at (-252, -398), above
    // the bowl at (-250, -560).
    noi->posThiaBoCom = {-200, -450, 0};
    return noi;
}

// ---- the cutting board --------------------------------------------------------------------------

SpriteRef Stick(Color c, Color edge) { return Box(c, {70, 18}, 8, edge, 3); }

// A heap of grated pieces: a clear hit area, the pieces around it, the clump in the middle.
PiecesNaoCat* AddHeap(Object& parent, const std::string& name, Vec2 pos, Vec2 size, const std::vector<Vec2>& pieces,
                      const std::vector<float>& tilts, SpriteRef piece, SpriteRef clump, Vec2 clumpSize, float dropFrom) {
    Object* o = Node(parent, name, pos, size);
    HitArea(*o);
    PiecesNaoCat* heap = o->AddComponent<PiecesNaoCat>();
    heap->rectTransform = o;
    heap->img = o->GetComponent<Image>();
    heap->enableDrag = false;
    heap->posInit = {pos.x, pos.y, 0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Fewer tilts than pieces is fine, since they are reused in turn, but the list mustn't be
        // empty: the remainder would divide by zero. The piece sprite must exist too, as its
        // nativeSize sets the size.
        Image* im = Decor(*o, "Piece", piece, pieces[i], piece->nativeSize, tilts[i % tilts.size()]);
        PeiceNao* p = im->gameObject()->AddComponent<PeiceNao>();
        p->imgItem = im;
        // dropFrom is added to the height the piece rests at: a piece at y 20 with a dropFrom of
        // 260 gets 280.
        p->posYDrop = pieces[i].y + dropFrom;
        im->gameObject()->SetActive(false);
        heap->peiceNao.push_back(p);
    }
    heap->imgItem = Decor(*o, "Clump", clump, {0, 0}, clumpSize);
    return heap;
}

std::vector<Vec2> RowOnSheet(float y) {
    std::vector<Vec2> v;
    // Six places 80 apart from x -200 to 200. The remainder gives 0, 7, 5, 3, 1, 8, less 4, so
    // heights stray by at most 4 from the row and are the same on each build.
    for (int i = 0; i < 6; ++i) v.push_back({-200.0f + i * 80, y + static_cast<float>((i * 7) % 9) - 4});
    return v;
}

DiaCuQua* BuildVegetablePlate(Object& containers) {
    Object* o = Node(containers, "DiaCuQua", kimbap::Out(), {320, 200});
    DiaCuQua* d = o->AddComponent<DiaCuQua>();
    Decor(*o, "Plate", Oval(kPlate, {320, 200}, kPlateRim, 10), {0, 0}, {320, 200});
    d->sprCarotInDia = Oval(kCarrot, {120, 76}, kCarrotDark, 5);
    d->sprDuaChuotInDia = Oval(kCucumber, {120, 76}, kCucumberDark, 5);
    // The pieces' places are offsets from the heap's centre and reach well beyond its 140 by 100
    // hit area. Carrot, cucumber and sausage use rows at -70, 0 and 70, so heaps centred on the
    // same sheet point form separate bands.
    d->imgCarot = AddHeap(*o, "CarotInDia", {-65, 5}, {140, 100}, RowOnSheet(-70), {0, 8, -6}, Stick(kCarrot, kCarrotDark),
                          d->sprCarotInDia, {120, 76}, 120);
    d->imgDuaChuot = AddHeap(*o, "DuaChuotInDia", {65, 5}, {140, 100}, RowOnSheet(0), {0, -8, 6},
                             Stick(kCucumber, kCucumberDark), d->sprDuaChuotInDia, {120, 76}, 120);
    for (PiecesNaoCat* h : {d->imgCarot, d->imgDuaChuot}) h->gameObject()->SetActive(false);
    o->SetActive(false);
    return d;
}

DiaXucXic* BuildSausagePlate(Object& containers) {
    Object* o = Node(containers, "DiaXucXic", kimbap::Out(), {280, 190});
    DiaXucXic* d = o->AddComponent<DiaXucXic>();
    Decor(*o, "Plate", Oval(kPlate, {280, 190}, Color::rgb(0xE89AA0), 10), {0, 0}, {280, 190});
    d->sprXucXic = Box(kSausage, {160, 60}, 20, kSausageDark, 4);
    d->xucXicInDia = AddHeap(*o, "XucXicInDia", {0, 5}, {170, 90}, RowOnSheet(70), {0, 4, -4},
                             Box(kSausage, {70, 22}, 9, kSausageDark, 3), d->sprXucXic, {160, 60}, 120);
    d->xucXicInDia->imgItem->gameObject()->SetActive(true);
    d->xucXicInDia->gameObject()->SetActive(false);
    o->SetActive(false);
    return d;
}

XucXicKimBap* BuildSausage(Object& board) {
    XucXicKimBap* s = AddItem<XucXicKimBap>(board, "XucXic", nullptr, kimbap::Out(), {520, 120});
    s->img->color = Color::clear();
    // The sausage as a whole takes no touch; the upper casing below, an item of its own, is the
    // part made for dragging.
    s->img->raycastTarget = false;
    Object* o = s->gameObject();
    // Two halves of 56 at y -28 and 28 make a sausage 112 thick. They and the slit casing are
    // hidden at the end of this function, under a whole casing and two ends that are drawn over
    // them.
    s->nuaDuoi = Decor(*o, "NuaDuoi", Box(kSausage, {400, 56}, 24, kSausageDark, 4), {0, -28}, {400, 56})->gameObject();
    s->nuaTen = Decor(*o, "NuaTren", Box(Color::rgb(0xF7B3B8), {400, 56}, 24, kSausageDark, 4), {0, 28}, {400, 56})->gameObject();
    s->voDuoiCat = Decor(*o, "VoDuoiCat", Box(kCasing, {400, 28}, 14, kCasingDark, 4), {0, -50}, {400, 28})->gameObject();
    VoXucXic* vo = AddItem<VoXucXic>(*o, "VoTrenCat", Box(kCasing, {400, 40}, 18, kCasingDark, 4), {0, 52}, {400, 40});
    vo->img->preserveAspect = false;
    vo->voXucXicDuoi = s->voDuoiCat;
    // The casing can be pulled only to the right, up to 260, at its own height of 52 within the
    // sausage.
    vo->minX = 0;
    vo->maxX = 260;
    vo->minY = vo->maxY = 52;
    s->voXucXic = vo;
    s->voTrenCat = vo->gameObject();
    s->voTren = Decor(*o, "VoTren", Box(kCasing, {400, 110}, 50, kCasingDark, 6), {0, 0}, {400, 110})->gameObject();
    Decor(*s->voTren, "Shine", Box(Color::rgb(0xFFFFFF, 0.35f), {300, 14}, 7), {0, 28}, {300, 14});
    s->dauTrai = Decor(*o, "DauTrai", Box(kCasingDark, {70, 104}, 32), {-225, 0}, {70, 104})->gameObject();
    s->dauPhai = Decor(*o, "DauPhai", Box(kCasingDark, {70, 104}, 32), {225, 0}, {70, 104})->gameObject();
    for (Object* h : {s->nuaDuoi, s->nuaTen, s->voDuoiCat, s->voTrenCat}) h->SetActive(false);
    s->posNuaTrenDoneCat = {0, 140, 0};
    o->SetActive(false);
    return s;
}

MiengXucXic* BuildStrip(Object& board) {
    MiengXucXic* m = AddItem<MiengXucXic>(board, "MiengXucXic", nullptr, {80, -80}, {420, 70});
    m->img->color = Color::clear();
    Object* o = m->gameObject();
    Object* slices[4];
    for (int i = 0; i < 4; ++i)
        slices[i] = Decor(*o, "Mieng" + std::to_string(i + 1), Box(Color::rgb(0xF7B3B8), {100, 56}, 12, kSausageDark, 4),
                          {-150.0f + i * 100, 0}, {100, 56})->gameObject();
    m->ming1 = slices[0];
    m->mieng2 = slices[1];
    m->mieng3 = slices[2];
    m->mieng4 = slices[3];
    m->imgMiengs = Decor(*o, "Miengs", Box(kSausage, {200, 80}, 26, kSausageDark, 5), {0, 0}, {200, 80});
    for (int i = 0; i < 3; ++i) Fill(*m->imgMiengs->gameObject(), "Edge", kSausageDark, {-50.0f + i * 50, 0}, {4, 70});
    o->SetActive(false);
    return m;
}

ThotKinbap* BuildBoard(Object& root, Object& containers) {
    Object* st = Layer(root, "ThotKinbap");
    ThotKinbap* t = st->AddComponent<ThotKinbap>();
    t->posThotInit = {0, -180, 0};
    t->posNaoInit = {-280, 0, 0};
    t->posDiaCuQua = {250, 470, 0};
    t->poCarotNao = t->posDuaNao = {-280, 180, 0};

    t->thot = Decor(*st, "Thot", Box(kWood, {1000, 760}, 40, kWoodDark, 10), kimbap::Out(), {1000, 760})->gameObject();
    for (int i = 0; i < 4; ++i) Fill(*t->thot, "Grain", Color::rgb(0xD6A26A), {0, 240.0f - i * 160}, {900, 6});
    Decor(*t->thot, "Hole", Ball(Color::rgb(0xC58F55), {60, 60}, kWoodDark, 5), {420, 300}, {60, 60});

    Object* nao = Decor(*st, "Nao", Box(kSteel, {240, 600}, 30, kSteelDark, 8), kimbap::Out(), {240, 600})->gameObject();
    for (int r = 0; r < 9; ++r)
        for (int col = 0; col < 3; ++col)
            Decor(*nao, "Hole", Oval(Color::rgb(0x56606B), {36, 16}), {-60.0f + col * 60 + (r % 2) * 20, 220.0f - r * 55}, {36, 16});
    Decor(*nao, "Grip", Box(Color::rgb(0x455A64), {140, 60}, 20), {0, 320}, {140, 60});
    t->nao = nao;

    t->sprCarot = sprites::Emoji("🥕", 220);
    t->sprCarotNao = sprites::Emoji("🥕", 170);
    t->sprMiengCarot = Stick(kCarrot, kCarrotDark);
    t->sprCumCarot = Oval(kCarrot, {200, 120}, kCarrotDark, 6);
    t->sprDuaChuot = sprites::Emoji("🥒", 220);
    t->sprDuaNao = sprites::Emoji("🥒", 170);
    t->sprMiengDua = Stick(kCucumber, kCucumberDark);
    t->sprCumDua = Oval(kCucumber, {200, 120}, kCucumberDark, 6);

    ItenNao* veg = AddItem<ItenNao>(*st, "ItenNao", t->sprCarot, kimbap::Out(), {220, 220});
    veg->imgItem = veg->img;
    // Equal minX and maxX keep the vegetable on the grater, which is 600 high and centred at y 0,
    // so the rubbing from -200 to 220 stays on its face.
    veg->minX = veg->maxX = -280;
    veg->minY = -200;
    veg->maxY = 220;
    veg->gameObject()->SetActive(false);
    t->itenNao = veg;

    std::vector<Vec2> pieces{{-90, 20}, {-40, -30}, {10, 30}, {60, -20}, {100, 25}, {-70, -60}, {30, -65}, {-10, 0}};
    t->peiceNaos = AddHeap(*st, "PeiceNaos", {170, -330}, {260, 200}, pieces, {20, -35, 60, -10, 45, -60, 10, 80},
                           t->sprMiengCarot, t->sprCumCarot, {200, 120}, 260);
    t->peiceNaos->gameObject()->SetActive(false);

    t->xucxic = BuildSausage(*st);
    t->posXucXic = {80, -220, 0};
    // The ends begin 190 from the sausage's centre, so with it at x 80 the two cuts are at -110
    // and 270. The knife's tip is 160 below its centre: from y 140 to -110 it goes from -20 to
    // -270, through a casing lying between -275 and -165. Moving posXucXic means moving these
    // places as well.
    t->posDaoInitCatTrai = {-110, 140, 0};
    t->posCatTraiXucXicDone = {-110, -110, 0};
    t->posLineCatTrai = {-110, -220, 0};
    t->posDaoInitCatPhai = {270, 140, 0};
    t->posCatPhaiXucXicDone = {270, -110, 0};
    t->posLineCatPhai = {270, -220, 0};
    t->posDaoInitCatGiua = {-330, -220, 0};
    t->posCatGiuaXucXicDone = {130, -220, 0};
    t->posLineCatGiua = {80, -220, 0};

    t->miengXucXic = BuildStrip(*st);
    t->posDaoCatMieng1 = {-20, 230, 0};
    t->posDaoCatMieng1Done = {-20, -20, 0};
    t->posLineCatMieng1 = {-20, -80, 0};
    // The strip is centred on x 80, so its joints are at -20, 80 and 180. The second and third
    // cuts are placed 10 and 20 further right, which leaves 10 for each cut already made.
    t->posDaoCatMieng2 = {90, 230, 0};
    t->posDaoCatMieng2Done = {90, -20, 0};
    t->posLineCatMieng2 = {90, -80, 0};
    t->posDaoCatMieng3 = {200, 230, 0};
    t->posDaoCatMieng3Done = {200, -20, 0};
    t->posLineCatMieng3 = {200, -80, 0};

    t->line = GuideLine(*st, "Line", {0, 0}, 220);
    t->knife = AddKnife(*st, "Knife");
    t->diaCuQua = BuildVegetablePlate(containers);
    t->diaXucXic = BuildSausagePlate(containers);
    // Hides the board's own tools only; the two plates are in the containers layer and are
    // switched off one by one where they are built.
    st->SetActive(false);
    return t;
}

// ---- the rolling mat ----------------------------------------------------------------------------

SpriteRef LogSegment() { return Box(kNori, {150, 150}, 34, kNoriEdge, 5); }

CuonKimbap* BuildMat(Object& root, Object& picked) {
    Object* st = Layer(root, "MatStation");
    // The mat's component is on this node and not on the layer, so hiding the mat at the end
    // doesn't touch the sheet, the roll, the slices or the knife, its siblings. Each of those is
    // hidden or sent off screen by its own step.
    Object* mat = Node(*st, "CuonKimbap", {0, -150}, {980, 760});
    Image* matImg = mat->AddComponent<Image>();
    matImg->sprite = Box(Color::rgb(0xE6D08F), {980, 760}, 24, Color::rgb(0xA88B45), 8);
    matImg->raycastTarget = false;
    for (int i = 0; i < 18; ++i) Fill(*mat, "Slat", Color::rgb(0xC9AE64), {0, 350.0f - i * 41}, {960, 5});
    for (float x : {-420.0f, 420.0f}) Fill(*mat, "Cord", Color::rgb(0x7A5C2E), {x, 0}, {8, 740});
    CuonKimbap* m = mat->AddComponent<CuonKimbap>();
    m->parent = &picked;
    mat->SetActive(false);

    m->posLaRong = {0, -140, 0};
    m->laRong = Decor(*st, "LaRong", Box(kNori, {660, 480}, 18, kNoriEdge, 6), kimbap::Out(), {660, 480})->gameObject();
    for (int i = 0; i < 5; ++i) Fill(*m->laRong, "Texture", Color::rgb(0x2A4630), {0, 170.0f - i * 85}, {620, 4});

    // Centred on the sheet and 60 smaller both ways, so the full-size layer leaves 30 of seaweed
    // showing all round. At the starting scale of 0.3 it is 180 by 126.
    Object* rice = Decor(*st, "ComInLaRong", Box(kRice, {600, 420}, 40, kRiceEdge, 6), {0, -140}, {600, 420})->gameObject();
    for (int i = 0; i < 12; ++i)
        Decor(*rice, "Grain", Oval(Color::rgb(0xEDE6D3), {26, 14}), {-240.0f + (i % 6) * 96, 100.0f - (i / 6) * 200 + (i % 2) * 40},
              {26, 14}, static_cast<float>(i * 37 % 90));
    ConInLaRong* layer = rice->AddComponent<ConInLaRong>();
    layer->imgCom = rice->GetComponent<Image>();
    rice->SetActive(false);
    m->comInLaRong = layer;

    // The first frame has the sheet's size and place, so the switch from laRong to the animation
    // doesn't jump; then the height shrinks from 480 to 320 and 170 as the sheet closes.
    SkeletonAnimation roll{"cuon", 1.5f, Motion::Frames, 0,
                           {Box(kNori, {660, 480}, 18, kNoriEdge, 6), Box(kNori, {660, 320}, 40, kNoriEdge, 6),
                            Box(kNori, {640, 170}, 70, kNoriEdge, 6)},
                           nullptr};
    m->animCuon = AddAnim(*st, "AnimCuon", {0, -140}, {660, 480}, roll, Box(kNori, {660, 480}, 18, kNoriEdge, 6));
    // Where the roll slides to, the same place as the slices below, so they can replace it without
    // a jump.
    m->posCuonCat = {0, -100, 0};

    Object* log = Node(*st, "CatKimBap", {0, -100}, {600, 150});
    CatKimBap* cat = log->AddComponent<CatKimBap>();
    static_assert(kimbap::kSlices == 4, "the roll has four slices, moved apart by its three cuts");
    Object* seg[kimbap::kSlices];
    for (int i = 0; i < kimbap::kSlices; ++i) {
        seg[i] = Decor(*log, "Mieng" + std::to_string(i + 1), LogSegment(), {-225.0f + i * 150, 0}, {150, 150})->gameObject();
        Fill(*seg[i], "Sheen", Color::rgb(0x3B5A40), {0, 45}, {120, 8});
    }
    cat->ming1 = seg[0];
    cat->mieng2 = seg[1];
    cat->mieng3 = seg[2];
    cat->mieng4 = seg[3];
    log->SetActive(false);
    m->catKimbap = cat;

    // The tip, 160 below the knife's centre, goes from y 50 to -200, through a roll lying between
    // -25 and -175.
    m->posDaoCatMieng1 = {-150, 210, 0};
    m->posDaoCatMieng1Done = {-150, -40, 0};
    m->posLineCatMieng1 = {-150, -100, 0};
    // The joints start at x -150, 0 and 150. The first cut moves slices 2 to 4 by kSpread, 30, so
    // the second joint is then at 30; after two cuts the third is at 210. Changing kSpread or the
    // slices' width means working these out again.
    m->posDaoCatMieng2 = {30, 210, 0};
    m->posDaoCatMieng2Done = {30, -40, 0};
    m->posLineCatMieng2 = {30, -100, 0};
    m->posDaoCatMieng3 = {210, 210, 0};
    m->posDaoCatMieng3Done = {210, -40, 0};
    m->posLineCatMieng3 = {210, -100, 0};
    m->line = GuideLine(*st, "LineCuon", {0, 0}, 240);
    m->knife = AddKnife(*st, "KnifeCuon");

    m->posDiaCuQua = {-330, 470, 0};
    m->posBatCom = {0, 470, 0};
    m->poDiaXucXic = {330, 470, 0};
    return m;
}

// ---- the finished plate -------------------------------------------------------------------------

DiaKimBap* BuildFinishedPlate(Object& root) {
    Object* o = Node(root, "DiaKimBap", kimbap::Out(), {800, 560});
    DiaKimBap* d = o->AddComponent<DiaKimBap>();
    Decor(*o, "Plate", Oval(kPlate, {800, 560}, kPlateRim, 14), {0, 0}, {800, 560});
    Decor(*o, "Inner", Oval(Color::rgb(0xF4F8FC), {640, 420}), {0, 0}, {640, 420});
    // The slices of the roll just cut, in a row as they came off the knife.
    for (int i = 0; i < kimbap::kSlices; ++i) {
        Vec2 at{(static_cast<float>(i) - (kimbap::kSlices - 1) / 2.0f) * 160, i % 2 ? -12.0f : 12.0f};
        Image* slice = Decor(*o, "Slice", kimbap::SliceSprite(150), at, {150, 150});
        // Without sesame, because the seeds on the slices are separate images here, collected in
        // imgMeMieng for DiaKimBap to fade in.
        kimbap::DressSlice(*slice->gameObject(), 150, false);
        for (int s = 0; s < 3; ++s) {
            Image* seed = Decor(*slice->gameObject(), "MeMieng", Oval(Color::rgb(0xF5E9C8), {14, 8}, Color::rgb(0xB9A47A), 2),
                                {-30.0f + s * 28, 38.0f - (s % 2) * 12}, {14, 8}, static_cast<float>(s * 40 - 30));
            d->imgMeMieng.push_back(seed);
        }
    }
    for (int i = 0; i < 14; ++i) {
        // Even seeds rest below the slices and odd ones above, strewn by the remainder: seed 1
        // gets x -254 and y 170 + 23 = 193, and so a posYDrop of 613.
        Vec2 at{-300.0f + static_cast<float>(i) * 46, (i % 2 ? 170.0f : -170.0f) + static_cast<float>((i * 23) % 30)};
        Image* seed = Decor(*o, "Me", Oval(Color::rgb(0xF5E9C8), {18, 10}, Color::rgb(0xB9A47A), 2), at, {18, 10},
                            static_cast<float>(i * 53 % 180));
        ItemDrop* drop = seed->gameObject()->AddComponent<ItemDrop>();
        drop->posYDrop = at.y + 420;
        seed->gameObject()->SetActive(false);
        d->me.push_back(drop);
    }
    SkeletonAnimation sparkle{"lap_lanh", 1.0f, Motion::Pulse, 0.15f, {}, sprites::Emoji("✨", 256)};
    d->lapLanh = AddAnim(*o, "LapLanh", {300, 230}, {200, 200}, sparkle, sprites::Emoji("✨", 256));
    // DiaKimBap only shows the skeleton and starts no animation on it, so the looped sparkle is
    // set to start by itself.
    d->lapLanh->startingAnimation = "lap_lanh";
    d->lapLanh->startingLoop = true;
    Decor(*o, "Chopsticks", sprites::Emoji("🥢", 256), {-330, -200}, {180, 180});
    o->SetActive(false);
    return d;
}

} // namespace

// ---- the dish, shared with the eating scene -------------------------------------------------------

namespace kimbap {

SpriteRef SliceSprite(float diameter) { return Ball(kNori, {diameter, diameter}, kNoriEdge, 4); }

SpriteRef ThumbnailSprite() {
    // One picture, with the margin an emoji keeps round its drawing so that it sits among the
    // other levels' thumbnails at their size: the seaweed a thick ring round the rice, the
    // filling in the middle.
    constexpr float kSize = 256, kRadius = 90;
    auto s = std::make_shared<Sprite>();
    s->shape = ShapeKind::Polygon;
    s->points = scenekit::Ellipse({kSize / 2, kSize / 2}, {kRadius, kRadius}, 96);
    s->fill = kRice;
    s->outline = kNori;
    s->outlineWidth = 36;
    s->nativeSize = {kSize, kSize};
    // An entry's picture is a single sprite that can't have children, so a carrot-coloured dot set
    // as its label stands for the filling.
    s->label = "●";
    s->labelColor = kCarrot;
    s->labelSize = 110;
    return s;
}

void DressSlice(Object& slice, float diameter, bool sesame) {
    // r is the whole diameter, not the radius, and each size is a share of it: at 150 the rice is
    // 120 across and the carrot 24 by 48, 21 left of the centre.
    float r = diameter;
    Decor(slice, "Rice", Ball(kRice, {r * 0.8f, r * 0.8f}, kRiceEdge, 3), {0, 0}, {r * 0.8f, r * 0.8f});
    Decor(slice, "Carrot", Box(kCarrot, {r * 0.16f, r * 0.32f}, r * 0.05f), {-r * 0.14f, r * 0.04f}, {r * 0.16f, r * 0.32f});
    Decor(slice, "Cucumber", Box(kCucumber, {r * 0.16f, r * 0.32f}, r * 0.05f), {r * 0.14f, r * 0.04f}, {r * 0.16f, r * 0.32f});
    Decor(slice, "Sausage", Ball(kSausage, {r * 0.22f, r * 0.22f}, kSausageDark, 2), {0, -r * 0.15f}, {r * 0.22f, r * 0.22f});
    if (!sesame) return;
    for (int s = 0; s < 3; ++s)
        Decor(slice, "Me", Oval(Color::rgb(0xF5E9C8), {r * 0.09f, r * 0.05f}, Color::rgb(0xB9A47A), 1),
              {-r * 0.2f + s * r * 0.19f, r * 0.26f - (s % 2) * r * 0.08f}, {r * 0.09f, r * 0.05f});
}

void BuildDishPlate(Object& root) { CookingArt::DishPlate(root, kPlateRim, Color::rgb(0xF4F8FC)); }

std::vector<DishPiece> DishPieces() {
    std::vector<DishPiece> v;
    // Centres at x -247.5, -82.5, 82.5 and 247.5. At a diameter of 140 this leaves 25 between
    // neighbouring pieces.
    for (int i = 0; i < kSlices; ++i)
        v.push_back({"Kimbap" + std::to_string(i + 1), {(static_cast<float>(i) - (kSlices - 1) / 2.0f) * 165, i % 2 ? -15.0f : 15.0f}, 140});
    return v;
}

} // namespace kimbap

Template Lv3MucTemplate() {
    return MakeLevelTemplate<Lv3Muc>("Lv3Muc", [](Object& root, Lv3Muc& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        // Layers added later draw over earlier ones, so this order is the stacking: kitchen,
        // containers, rice station, board, mat, picked ingredients, finished plate.
        BuildKitchen(root);
        Object* containers = Layer(root, "Containers");
        Object* rice = Layer(root, "RiceStation");
        lv.noiCom = BuildCooker(*rice, *containers);
        Knife* bagKnife = nullptr;
        lv.tuiGao = BuildRiceBag(*rice, &bagKnife);
        lv.binhNuoc = BuildBottle(*rice);
        // The spoon draws over the bowl it empties into, and over the bag and bottle.
        lv.noiCom->thiaCom->gameObject()->SetAsLastSibling();
        bagKnife->gameObject()->SetAsLastSibling();
        lv.thotKimbap = BuildBoard(root, *containers);
        Object* picked = Layer(root, "NguyenLieu");
        lv.cuonKimbap = BuildMat(root, *picked);
        // Made before the mat, which needs it as parent, and then moved above the mat's layer so a
        // carried ingredient isn't hidden by the sheet. The finished plate is added later and so
        // lies over it.
        picked->SetAsLastSibling();
        // The mat works on the very bowl and plates the earlier stations filled, so this has to
        // follow BuildCooker and BuildBoard. With one of them null IsCuon stays false and the mat
        // doesn't open for the swipe.
        lv.cuonKimbap->batCom = lv.noiCom->batCom;
        lv.cuonKimbap->diaCuQua = lv.thotKimbap->diaCuQua;
        lv.cuonKimbap->diaXucXic = lv.thotKimbap->diaXucXic;
        lv.diaKimBap = BuildFinishedPlate(root);
    });
}

std::vector<ItemLevelData> Lv3MucCatalogue() {
    std::vector<ItemLevelData> list = MakeLevelEntries({{Lv3MucTemplate, 0, ""}});
    for (ItemLevelData& e : list) e.sprLevel = kimbap::ThumbnailSprite();
    return list;
}
