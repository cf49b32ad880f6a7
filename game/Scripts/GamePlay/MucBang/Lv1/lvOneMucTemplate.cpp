// The pizza level as the player sees it: a wooden counter under a tiled wall, the pizza board
// in the middle with the dough lump on it, the rolling pin below, the ingredient shelf that
// replaces the pin, and the oven and the cutter that come later.
#include "Scripts/GamePlay/MucBang/Lv1/PizzaArt.h"
#include "Scripts/GamePlay/MucBang/Lv1/PizzaCutView.h"
#include "Scripts/GamePlay/MucBang/Lv1/lvOneMuc.h"
#include "Scripts/GamePlay/SceneKit/SceneKit.h"

#include "Rubfoil/Scripts/EraseProgress.h"

using namespace engine;
using namespace PizzaArt;

namespace {

// Lets the builders pass pointers where scenekit wants a reference, so the parent must not be
// null.
Object* Node(Object* parent, const std::string& name, Vec2 pos, Vec2 size) { return scenekit::Node(*parent, name, pos, size); }

// Paints the still background, back to front: later children cover earlier ones. The tiles are 150
// wide on a 160 step, leaving gaps of 10, and their columns run from x -480 to 480.
void BuildKitchen(Object* root) {
    Object* k = Node(root, "Kitchen", {}, {kCanvasWidth, kCanvasHeight});
    // Wall tiles above the counter.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
            Decor(k, "Tile", sprites::RoundedRect(Color::rgb((row + col) % 2 ? 0xF6E2C4 : 0xF1D7B2), {150, 150}, 18),
                  {-480.0f + 160.0f * col, 330.0f + 160.0f * row}, {150, 150});
    // The sprite is made at half the size of its box and stretched twofold. Centred at -370 and
    // 1220 high, the counter's top lies at y 240.
    Decor(k, "Counter", sprites::Shape(ShapeKind::Rect, kWood, {540, 610}), {0, -370}, {1080, 1220});
    // Spans y 230 to 260, so it hides both the counter's top at 240 and the lower rim of the first
    // tile row at 255.
    Decor(k, "CounterEdge", sprites::Shape(ShapeKind::Rect, Color::rgb(0xA86E3C), {540, 15}), {0, 245}, {1080, 30});
    for (float y : {-40.0f, -330.0f, -620.0f, -880.0f})
        Decor(k, "Grain", sprites::Shape(ShapeKind::Rect, Color::rgb(0xB97D48), {540, 3.5f}), {0, y}, {1080, 7});
    // Shelves either side of the oven with the ingredients waiting on them.
    for (float x : {-450.0f, 450.0f})
        Decor(k, "Shelf", sprites::RoundedRect(kWoodDark, {180, 20}, 8), {x, 410}, {180, 22});
    Decor(k, "Onion", sprites::Emoji("🧅", 128), {-480, 480}, {100, 100});
    Decor(k, "Chili", sprites::Emoji("🌶️", 128), {-410, 470}, {80, 80});
    Decor(k, "Tomato", sprites::Emoji("🍅", 128), {420, 480}, {100, 100});
    Decor(k, "Olive", sprites::Emoji("🫒", 128), {490, 468}, {70, 70});
    Decor(k, "Cheese", sprites::Emoji("🧀", 128), {-450, -420}, {110, 110});
    Decor(k, "Bacon", sprites::Emoji("🥓", 128), {450, -420}, {110, 110});
    Decor(k, "Basil", sprites::Emoji("🌿", 128), {-450, 640}, {90, 90});
    Decor(k, "Pepper", sprites::Emoji("🫑", 128), {460, 640}, {90, 90});
}

// An erasable cover over a layer picture, with its meter on the same object so that hiding
// the cover also stops the meter.
RubfoilManager* AddCover(Object* parent, const std::string& name, std::shared_ptr<const RgbaImage> art) {
    // The three nodes share one box, so the card, the image and the layer picture beneath line up
    // without offsets.
    Object* root = Node(parent, name, {}, {kLayerBox, kLayerBox});
    Object* card = Node(root, "Card", {}, {kLayerBox, kLayerBox});
    Object* image = Node(root, "ImageCard", {}, {kLayerBox, kLayerBox});
    image->AddComponent<RubfoilImage>();
    // The meter is created first because the manager is given a pointer to it below.
    auto* meter = root->AddComponent<EraseProgress>();
    auto* m = root->AddComponent<RubfoilManager>();
    m->Card = card->AddComponent<Rubfoil>();
    m->Progress = meter;
    m->ImageCard = image;
    m->ScratchSurfaceSprite = std::move(art);
    m->ScratchSurfaceSpriteHasAlpha = true;   // only the shape counts, not the box's corners
    // Each cover gets a brush of its own, so changing one cover's brush leaves the other alone.
    m->EraseTexture = std::make_shared<EraseBrush>(EraseBrush::SoftRound(96, 0.6f));
    m->Mode = ScratchMode::Erase;
    return m;
}

// The prefab for the pizza's sausage pool. One Image serves as both img and imgThit, so swapping
// the picture for sprChin changes the very image that is dragged.
Template ThitTemplate() {
    return Template{"ThitPizza", [](Object& root) {
        root.sizeDelta = {kSalamiSize, kSalamiSize};
        Image* im = root.AddComponent<Image>();
        im->sprite = Salami(false);
        auto* t = root.AddComponent<ThitPizza>();
        t->rectTransform = &root;
        t->img = im;
        t->imgThit = im;
        t->sprSong = Salami(false);
        t->sprChin = Salami(true);
    }};
}

// The prefab for the shrimp pool. A piece starts as kind 0, while sprChin holds one picture per
// kind. Its order must stay the kind number, since BuildPizza numbers the raw shrimps and their
// spots the same way.
Template TomTemplate() {
    return Template{"TomPizza", [](Object& root) {
        root.sizeDelta = {104, 104};
        Image* im = root.AddComponent<Image>();
        im->sprite = Shrimp(0, false);
        auto* t = root.AddComponent<TomPizza>();
        t->rectTransform = &root;
        t->img = im;
        t->imgTom = im;
        for (int i = 0; i < kShrimpKinds; ++i) t->sprChin.push_back(Shrimp(i, true));
    }};
}

Object* Garnishes(Object* parent, const std::string& name, const std::vector<Garnish>& list) {
    // One parent holds the whole set, so a single show or hide covers it. Emoji are made at twice
    // their shown size: a garnish of 40 uses a picture of 80.
    Object* g = Node(parent, name, {}, {kPizzaSize, kPizzaSize});
    for (const Garnish& x : list) Decor(g, x.emoji, sprites::Emoji(x.emoji, x.size * 2), x.pos, {x.size, x.size});
    return g;
}

// Assembles the pizza with all its layers. The order of the nodes is the order of drawing: sauce,
// cheese, sausages, shrimps, garnishes and last the progress bar, so moving a block changes what
// covers what. Each look is stored as a pair, false for raw and true for baked.
Pizza* BuildPizza(Object* board) {
    Pizza* p = AddDragItem<Pizza>(*board, "Pizza", Dough(false), {}, {kPizzaSize, kPizzaSize});
    Object* po = p->gameObject();
    // The drag image is also the dough picture, so putting pizzaChin on imgPizza changes the
    // dragged object itself.
    p->imgPizza = p->img;
    p->pizzaSong = Dough(false);
    p->pizzaChin = Dough(true);
    p->sotCaChuaSong = Sauce(false);
    p->sotCaChuaChin = Sauce(true);
    p->chessSong = Cheese(false);
    p->chessChin = Cheese(true);
    // Dragging stays off until the level allows it, which it first does when the oven has arrived.
    p->enableDrag = false;
    p->mask = po->AddComponent<RectMask>();

    p->sotCaChua = Node(po, "SotCaChua", {}, {kLayerBox, kLayerBox});
    p->imgSotCaChua = Decor(p->sotCaChua, "ImgSotCaChua", Sauce(false), {}, {kLayerBox, kLayerBox});
    // Added after the sauce picture, so the cover lies on top of it. The cheese below is built in
    // the same way.
    p->scCachua = AddCover(p->sotCaChua, "ScCachua", SauceCover());

    p->chess = Node(po, "Chess", {}, {kLayerBox, kLayerBox});
    p->imgChess = Decor(p->chess, "ImgChess", Cheese(false), {}, {kLayerBox, kLayerBox});
    p->scChess = AddCover(p->chess, "ScChess", CheeseCover());

    // The pool sits on the node that also holds the spots, at the pizza's full size, so spot
    // positions are measured from the pizza's centre.
    Object* lx = Node(po, "LeanXucXich", {}, {kPizzaSize, kPizzaSize});
    p->leanXucXich = lx->AddComponent<LeanPool>();
    p->leanXucXich->prefab = ThitTemplate();
    int i = 0;
    for (Vec2 s : SausageSpots()) {
        // The ring is 10 larger than a slice, which leaves a rim of 5 on each side.
        Image* spot = Decor(lx, "SpotXucXich" + std::to_string(i), SpotRing(kSalamiSize + 10), s,
                            {kSalamiSize + 10, kSalamiSize + 10});
        // i names the spot before it is stored and then stepped, so name and index agree. Sausages
        // pass no sprite, while each shrimp spot below stores the one that fits it.
        p->xucXichInfo.push_back({i++, spot->gameObject(), nullptr});
    }
    Object* lt = Node(po, "LeanTom", {}, {kPizzaSize, kPizzaSize});
    p->leanTom = lt->AddComponent<LeanPool>();
    p->leanTom->prefab = TomTemplate();
    // Shrimp numbering starts over at 0, because i also picks the shrimp's kind.
    i = 0;
    for (Vec2 s : ShrimpSpots()) {
        SpriteRef raw = Shrimp(i, false);
        // The spot shows a faint print of the very shrimp that fits it.
        Image* spot = Decor(lt, "SpotTom" + std::to_string(i), raw, s, raw->nativeSize);
        spot->color = Color(1, 1, 1, 0.4f);
        // A child of the faint print, 12 larger than it, so the ring stands out by 6 on each side
        // and goes wherever the spot goes.
        Decor(spot->gameObject(), "Ring", SpotRing(raw->nativeSize.x + 12), {}, raw->nativeSize + Vec2{12, 12});
        p->tomInfo.push_back({i++, spot->gameObject(), raw});
    }
    p->rau = Garnishes(po, "Rau", Greens());
    p->nam = Garnishes(po, "Nam", Mushrooms());
    p->oliu = Garnishes(po, "Oliu", Olives());

    p->frameProgress = Node(po, "FrameProgress", {0, 268}, {360, 46});
    Decor(p->frameProgress, "Bar", sprites::RoundedRect(Color::rgb(0xFFF8EE), {360, 46}, 23, kWoodDark, 4), {}, {360, 46});
    p->imgFill = Decor(p->frameProgress, "Fill", sprites::RoundedRect(Color::rgb(0xFF7043), {340, 28}, 14), {}, {340, 28});
    // Horizontal filling lets fillAmount set the visible width. The aspect lock is off so that the
    // picture fills its box of 340 by 28.
    p->imgFill->fillMethod = FillMethod::Horizontal;
    p->imgFill->preserveAspect = false;
    Decor(p->frameProgress, "Spoon", sprites::Emoji("🥄", 128), {-205, 0}, {60, 60});
    p->frameProgress->SetActive(false);   // a rubbing step shows it
    return p;
}

// Builds the oven around its own centre, so that moving the one node carries chamber, doors and
// timer along. Both doors are left on here; the level picks which one shows.
void BuildOven(Object* root, lvOneMuc& lv) {
    Object* lo = Node(root, "Lo", {}, {720, 580});
    lv.lo = lo;
    Image* body = lo->AddComponent<Image>();
    body->sprite = sprites::RoundedRect(Color::rgb(0x55606B), {720, 580}, 50, Color::rgb(0x2F3740), 10);
    // The body takes no touches, so it cannot catch a finger meant for the pizza in front of it.
    body->raycastTarget = false;
    // This must stay the oven's first child: the level inserts the pizza at index 1 and counts on
    // the chamber being at 0.
    Image* chamber = Decor(lo, "Interior", sprites::RoundedRect(Color::rgb(0x2B1B14), {620, 430}, 30), {0, -45}, {620, 430});
    Decor(chamber->gameObject(), "Glow", sprites::RoundedRect(Color::rgb(0xFF8A3D, 0.35f), {580, 120}, 30), {0, -140}, {580, 120});
    for (float x : {-200.0f, 0.0f, 200.0f}) Decor(chamber->gameObject(), "Flame", sprites::Emoji("🔥", 128), {x, -175}, {70, 70});
    // The pizza goes in here, as child 1, between the chamber and the doors.
    lv.cuaLoMo = Decor(lo, "CuaLoMo", sprites::RoundedRect(Color::rgb(0x9EA9B2), {640, 56}, 16, Color::rgb(0x5B6670), 6),
                       {0, -312}, {640, 56})->gameObject();
    // The fill is 0.6 opaque, so the baking pizza shows through. At 640 by 450 on the chamber's
    // centre, the door covers it with 10 to spare on every side.
    Object* closed = Decor(lo, "CuaLoDong", sprites::RoundedRect(Color(0.55f, 0.32f, 0.16f, 0.6f), {640, 450}, 30,
                                                                 Color::rgb(0xA9B3BB), 14),
                           {0, -45}, {640, 450})->gameObject();
    Decor(closed, "Handle", sprites::RoundedRect(Color::rgb(0xD5DBE0), {320, 26}, 13, Color::rgb(0x7D8891), 4), {0, 180}, {320, 26});
    lv.cuaLoDong = closed;
    // At y 232 and 52 high, the timer spans 206 to 258, clear of the closed door, whose top is at
    // 180.
    lv.frameProgress = Node(lo, "FrameProgress", {0, 232}, {420, 52});
    Decor(lv.frameProgress, "Frame", sprites::RoundedRect(Color::rgb(0x1E252B), {420, 52}, 26, Color::rgb(0xA9B3BB), 4), {}, {420, 52});
    lv.imgProgress = Decor(lv.frameProgress, "ImgProgress", sprites::RoundedRect(Color::rgb(0xFFA726), {400, 32}, 16), {}, {400, 32});
    lv.imgProgress->fillMethod = FillMethod::Horizontal;
    lv.imgProgress->preserveAspect = false;
    // Starts empty; the level also empties it before each bake.
    lv.imgProgress->fillAmount = 0;
    for (float x : {-300.0f, 300.0f})
        Decor(lo, "Knob", sprites::Shape(ShapeKind::Circle, Color::rgb(0xD5DBE0), {56, 56}, Color::rgb(0x2F3740), 5), {x, 232}, {56, 56});
}

// Makes one round button of the ingredient panel. x is measured from the panel's centre, and the
// plate is handed to EventClick as its _img. No action is attached here: the level binds it in
// Start.
EventClick* AddButton(Object* panel, const std::string& name, float x, SpriteRef icon, float iconSize) {
    Object* b = Node(panel, name, {x, 0}, {170, 170});
    Image* plate = b->AddComponent<Image>();
    plate->sprite = sprites::Shape(ShapeKind::Circle, Color::white(), {170, 170}, Color::rgb(0xDDB98A), 7);
    Decor(b, "Icon", std::move(icon), {}, {iconSize, iconSize});
    auto* e = b->AddComponent<EventClick>();
    e->_img = plate;
    return e;
}

// The node's centre is the pivot, so handle and wheel swing around a point between them. The parts
// are built pointing up, which is a turn of 0. The level moves the cutter under the board later.
void BuildCutter(Object* root, lvOneMuc& lv) {
    Object* c = Node(root, "DaocatBanh", {}, {120, 250});
    lv.daocatBanh = c;
    // The guide runs ahead of the wheel, through the pizza's centre and out over the far rim.
    lv.line = scenekit::AddSkeleton(*c, "Line",
                                    scenekit::Anims("LineCat", sprites::Shape(ShapeKind::Rect, Color(1, 1, 1, 0.85f), {8, kPizzaSize + 30}),
                                                    {{"blink", 0.6f, Motion::Pulse, 0.04f, {}, nullptr}}),
                                    {0, 70 + kPizzaSize / 2 + 10}, {16, kPizzaSize + 30});
    // The line is white, so the colour set on the skeleton tints it fully. Its position formula
    // keeps the near end at 70 + 10 - 15 = 65, inside the wheel, whatever kPizzaSize is.
    scenekit::LoopFrom(lv.line, "blink");
    lv.line->color = lvOneMuc::LineRed();
    Decor(c, "Handle", sprites::RoundedRect(Color::rgb(0xE53935), {56, 150}, 24, Color::rgb(0x8E1B18), 5), {0, -55}, {56, 150});
    // Spans y 15 to 125 and overlaps the handle, which ends at 20, so no gap shows between them.
    Decor(c, "Wheel", sprites::Shape(ShapeKind::Circle, Color::rgb(0xDDE3E8), {110, 110}, Color::rgb(0x6E7C87), 8), {0, 70}, {110, 110});
    Decor(c, "Hub", sprites::Shape(ShapeKind::Circle, Color::rgb(0x37474F), {28, 28}), {0, 70}, {28, 28});
}

} // namespace

// Puts the whole level together and fills in the pointers that lvOneMuc uses without null checks,
// so a node dropped here would break a later step. Objects are added back to front: kitchen,
// board, oven, panel, pin, baked pizza, sparkle and cutter.
Template lvOneMucTemplate() {
    return MakeLevelTemplate<lvOneMuc>("lvOneMuc", [](Object& root, lvOneMuc& lv) {
        root.sizeDelta = {kCanvasWidth, kCanvasHeight};
        Image* wall = root.AddComponent<Image>();
        wall->color = Color::rgb(0xFBEBD3);
        wall->raycastTarget = false;
        BuildKitchen(&root);

        // The board: a round wooden peel with its handle to the right.
        Object* thot = Node(&root, "Thot", {0, -150}, {620, 620});
        lv.thot = thot;
        Image* board = thot->AddComponent<Image>();
        board->sprite = sprites::Shape(ShapeKind::Circle, Color::rgb(0xDDA86B), {620, 620}, kWoodDark, 12);
        board->raycastTarget = false;
        lv.pizza = BuildPizza(thot);
        // Index 0 keeps the pizza behind the board's other children, as ShowView does when it puts
        // the pizza back.
        lv.pizza->gameObject()->SetSiblingIndex(0);
        Decor(thot, "Handle", sprites::RoundedRect(Color::rgb(0xDDA86B), {130, 80}, 30, kWoodDark, 8), {355, 0}, {130, 80});
        lv.frCanBot = DoughFrames();
        // Needs at least one frame, as [0] is read twice. The sheet lies above the pizza and
        // stands in for it while the dough is rolled.
        lv.imgCanPizza = Decor(thot, "ImgCanPizza", lv.frCanBot[0], {}, lv.frCanBot[0]->nativeSize);

        BuildOven(&root, lv);

        // Shares the pin's place at (0, -600); the level shows the panel after the pin has moved
        // out.
        lv.nguyenLieu = Node(&root, "NguyenLieu", {0, -600}, {1000, 190});
        Decor(lv.nguyenLieu, "Shelf", sprites::RoundedRect(Color::rgb(0xF6E3C6), {1000, 190}, 40, kWoodDark, 6), {}, {1000, 190});
        // The buttons stand left to right in the order of use. They are 240 apart and 170 wide,
        // which leaves gaps of 70.
        lv.btnSotCaChua = AddButton(lv.nguyenLieu, "BtnSotCaChua", -360, sprites::Emoji("🍅", 128), 110);
        lv.btnChess = AddButton(lv.nguyenLieu, "BtnChess", -120, sprites::Emoji("🧀", 128), 110);
        lv.btnXucXich = AddButton(lv.nguyenLieu, "BtnXucXich", 120, Salami(false), 96);
        lv.btnTom = AddButton(lv.nguyenLieu, "BtnTom", 360, sprites::Emoji("🦐", 128), 110);

        std::vector<SpriteRef> pin = PinLooks();
        // The pin starts with the first look and keeps the whole list in sprCan, so PinLooks must
        // not be empty.
        lv.canBot = AddDragItem<CanBot>(root, "CanBot", pin[0], {0, -600}, {420, 86});
        lv.canBot->imgCan = lv.canBot->img;
        lv.canBot->sprCan = pin;
        lv.canBot->enableDrag = false;   // ShowView hands it to the finger
        for (float x : {-255.0f, 255.0f}) {
            Object* h = Node(lv.canBot->gameObject(), "Handle", {x, 0}, {100, 44});
            h->AddComponent<Image>()->sprite = sprites::RoundedRect(kWoodDark, {100, 44}, 20);   // takes the finger for the pin
        }

        // The baked pizza as its cut animation: three cuts, each once.
        Object* skObj = Node(&root, "SkeletonPizzaChin", {}, {kPizzaSize, kPizzaSize});
        lv.skeletonPizzaChin = skObj->AddComponent<Skeleton>();
        auto cuts = std::make_shared<SkeletonData>();
        cuts->name = "PizzaChin";
        // The order matters: the level plays these by number, and kCuts maps the first, second and
        // third cut to 0, 1 and 2.
        for (const char* n : {"cat_1", "cat_2", "cat_3"}) cuts->animations.push_back({n, 0.8f, Motion::None, 0, {}, nullptr});
        lv.skeletonPizzaChin->skeletonDataAsset = cuts;
        Object* look = Node(skObj, "Look", {}, {kPizzaSize, kPizzaSize});
        BuildBakedPizza(look);
        Object* cutsObj = Node(skObj, "Cuts", {}, {kPizzaSize, kPizzaSize});
        auto* view = cutsObj->AddComponent<PizzaCutView>();
        // The view gets the skeleton, the baked picture and the cut angles as plain pointers and
        // values, so the skeleton and the look must live as long as it does.
        view->skeleton = lv.skeletonPizzaChin;
        view->look = look;
        view->radius = kPizzaSize / 2 - 6;
        for (int k = 0; k < 3; ++k) view->cutDeg[k] = kCutDeg[k];
        // Switched off after BuildBakedPizza has filled it; the view keeps the pointer and can
        // still reach it.
        look->SetActive(false);

        // Holds a single animation of three pictures, so the level starts it as number 0, looping,
        // after the last cut.
        lv.laplanh = scenekit::AddSkeleton(
            root, "Laplanh",
            scenekit::Anims("Laplanh", sprites::Emoji("✨", 256),
                            {{"sparkle", 0.9f, Motion::Frames, 0,
                              {sprites::Emoji("✨", 256), sprites::Emoji("🌟", 256), sprites::Emoji("💫", 256)}, nullptr}}),
            {0, 60}, {680, 680});

        // Built last so that it lies above everything else under the root.
        BuildCutter(&root, lv);
    });
}
