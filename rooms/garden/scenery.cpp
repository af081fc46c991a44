/*
 * Builds the sprites of the lawn, the pond close-up and the bird house close-up, which the
 * garden's jobs then share by reference. Members are built in the order in which the structs
 * declare them, and that is also the drawing order, so moving a member changes what covers what.
 * Pieces of a close-up are added through its popup, while those that lie over it are added to the
 * room. Many sprites start hidden, transparent or off to the side, and wait for a job to bring
 * them out.
 */
#include "rooms/garden/scenery.h"

namespace rooms::garden {
namespace {

// An anchor low in the picture makes the position mean the foot of the dustbin, and a rotation
// swings it about that point.
constexpr Look standing{.anchor = {0.5, 0.1}};
constexpr Look overCloseUp{.z = 10, .hidden = true};
// This place and the five below are each shared by two sprites, such as a back and a front half,
// so the pair stays aligned. A negative x parks a pair off the left side, and an x above 1100
// parks it off the right.
constexpr Vec2 dustbinAt{-402.8, 17.1};
constexpr Vec2 fishBowlAt{-345.2, 65};
constexpr Vec2 fishNetAt{1113.6, 278.9};
constexpr Vec2 appleBinAt{-310.8, -127.5};
constexpr Vec2 nestAt{378, 164.1};
constexpr Vec2 eggBowlAt{1126.4, 56.8};

// The two halves of the bin differ only in z: 0 for the back and 6 for the front. This lets
// something pass between them.
constexpr Look appleBin(int z) { return {.scale = 0.7, .z = z, .anchor = {0.5, 0.1}, .hidden = true}; }

// clang-format off
const Places holePlaces{{151.2, 394.8}, {398.4, 432.7}, {627.6, 402}, {151.2, 271.3}, {402, 303.8}, {643.2, 276.7}};

// Raking fills its bar by 100 / 12 for a leaf, so a different number of leaves here needs a change
// there too.
const Places leafPlaces{
    {159.6, 594.9}, {196.8, 665.2}, {286.8, 630.1}, {506.4, 671.5}, {392.4, 683.3}, {499.2, 604.8},
    {344.4, 496.7}, {219.6, 522.8}, {111.6, 492.2}, {598.8, 472.3}, {519.6, 531.8}, {417.6, 443.5}};

const Places foodPlaces{
    {267.6, 586.8}, {296.4, 558},   {294, 538.1},   {276, 513.8},   {400.8, 561.6}, {346.8, 570.6},
    {328.8, 603},   {370.8, 604.8}, {404.4, 597.6}, {351.6, 542.6}, {409.2, 521.9}, {339.6, 503}};

// The hand markers of the cobweb job are listed in this order and matched by index.
const Places cobwebPlaces{{535.2, 786.9}, {114, 340.7}, {387.6, 882.5}, {614.4, 651.7}, {234, 812.2}, {168, 594}};
// clang-format on

}  // namespace

// Holes, seeds and flowers use the same six places, so one index means the same bed in the three
// lists. They start hidden, transparent and at scale 0. The leaf pile is declared between the two
// halves of the dustbin, so it is drawn in front of the back and behind the front.
Lawn::Lawn(PropLayer& room)
    : Room_Bg(room.sprite("BG_01pck.png", screenCentre)),
      Pond(room.sprite("Bg_waterpck.png", {630, 585})),
      Garden_Tree(room.sprite("bg_treepck.png", {267.6, 773.4})),
      Honey_Spot(room.sprite("honey_bgpck.png", {266.7, 929})),
      Bird_House(room.sprite("bg_bird_housepck.png", {82.8, 761.5})),
      Hole(room.copies("flower_dust-holapck.png", holePlaces, hidden)),
      Seed(room.copies("seedpck.png", holePlaces, transparent)),
      Flower(room.copies("Garden_flower_part_0100pck.png", holePlaces, {.scale = 0, .anchor = {0.25, 0}})),
      Dust_Patch(room.family("garden_dust_0%dpck.png", {{366, 582.3}, {574.8, 346.1}, {159.6, 331.7}})),
      Dustbin_Back(room.sprite("dustbin_back11pck.png", dustbinAt, standing)),
      Leaf_Pile(room.sprite("Leaf_fullpck.png", {357.6, 571.5}, hidden)),
      Dustbin_Front(room.sprite("dustbin_up110pck.png", dustbinAt, standing)),
      Leaf(room.family("leaf_0%dpck.png", leafPlaces)) {}

// Pond_Popup has to come first, because the sprites inside the close-up are created through it.
// The five algae pictures lie on one spot, so their opacity decides which one is seen.
PondCloseUp::PondCloseUp(PropLayer& room)
    : Pond_Popup(CloseUp::addTo(room)),
      Pond_Water(Pond_Popup.sprite("water_bgpck.png", screenCentre)),
      Algae(Pond_Popup.family("Lil_0%dpck.png", Places(5, {334.8, 503.9}), {.rotation = 180, .opacity = 0})),
      Food_Bit(Pond_Popup.copies("foodpck.png", foodPlaces, transparent)),
      Pond_Fish(Pond_Popup.family("fish_0%dpck.png", {{490.8, 487.7}, {288, 664.3}, {110.4, 521}, {344.4, 366}})),
      Pond_Water_Top(Pond_Popup.sprite("water_toppck.png", screenCentre)),
      Pond_Tree(Pond_Popup.family("water_clean_bg_tree_0%dpck.png", {{612, 109.1}, {661.2, 923}}, {.z = 10})),
      Fish_Bowl(room.sprite("bowlpck.png", fishBowlAt, {.z = toolZ})),
      Fish_Bowl_Water(room.sprite("bowl_waterpck.png", fishBowlAt, {.z = toolZ})),
      Fish_Net_Top(room.sprite("top_sidepck.png", fishNetAt, {.z = toolZ})),
      Net_Fish(room.family("fish_0%dpck.png", Places(4, {518.4, 242.5}), notYetHeld)),
      Fish_Net_Back(room.sprite("Back_sidepck.png", fishNetAt, {.z = toolZ})) {
  // The family shares one look with opacity 0, so the first picture is made visible here. The
  // algae job starts from this state.
  Algae[0].setOpacity(255);
}

// The popup again comes first. Apples are declared between the halves of their bin, and eggs
// between the halves of the nest, so they appear to lie inside. The apples' anchor is on their
// right edge, which is where a finger holds them.
BirdHouseCloseUp::BirdHouseCloseUp(PropLayer& room)
    : Bird_House_Popup(CloseUp::addTo(room)),
      Bird_House_Wall(Bird_House_Popup.sprite("Dog_houseclean_bgpck.png", screenCentre)),
      Painted_House(Bird_House_Popup, "house_color_0%dpck.png", 5, screenCentre, {255, 108, 170}),
      Bird_House_Back(Bird_House_Popup.sprite("bg_back099pck.png", {387.6, 401.1}, hidden)),
      House_Dust(Bird_House_Popup.family("dust_09%dpck.png", {{590.4, 523.7}, {306, 750.9}, {151.2, 335.3}})),
      Cobweb(Bird_House_Popup.family("spider_0%dpck.png", cobwebPlaces)),
      Apple_Bin_Back(Bird_House_Popup.sprite("dustbin_Backpck.png", appleBinAt, appleBin(0))),
      Apple(Bird_House_Popup.family("apple%dpck.png", {{298.8, 271.3}, {109.2, 273.1}, {534, 262.3}, {753.6, 226.3}},
                                    {.anchor = {1, 0.5}})),
      Apple_Bin_Front(Bird_House_Popup.sprite("dustbin_toppck.png", appleBinAt, appleBin(6))),
      Nest_Back(Bird_House_Popup.sprite("nest_backpck.png", nestAt)),
      Egg(Bird_House_Popup.copies("eggpck.png", {{543.6, 232.6}, {381.6, 233.5}, {217.2, 240.7}})),
      Nest_Front(Bird_House_Popup.sprite("nest_toppck.png", nestAt)),
      Egg_Bowl_Back(room.sprite("bowl_back1pck.png", eggBowlAt, overCloseUp)),
      Egg_Bowl_Front(room.sprite("bowl_back2pck.png", eggBowlAt, overCloseUp)) {}

}  // namespace rooms::garden
