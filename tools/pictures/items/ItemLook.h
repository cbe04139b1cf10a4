#pragma once

#include <vector>

// How one item of the catalogue is drawn: a row of the item table. The form is one of the
// shared drawing pieces; the colours, the surface mark and the topping make it the dish its
// name says. Colours are 0xRRGGBB, already in the broth's shades where the piece is simmered.
namespace items {

enum class Form {
    Knot,          // a ribbon tied in a knot (kelp)
    Noodles,       // a bundle of thin noodles tied in the middle
    Slice,         // a thick round slice standing on its face (daikon, lotus root)
    Roll,          // a tall cylinder whose top shows the rolled layers (kelp roll, cabbage roll)
    Block,         // a box in three-quarter view (tofu, braised pork)
    Wedge,         // a thick triangle (konnyaku, hanpen)
    Ball,          // a sphere (meat ball, takoyaki, potato)
    Egg,           // a whole egg standing
    HalfEgg,       // an egg cut in half, yolk up
    Tube,          // a hollow cylinder lying aslant, its end towards the viewer (chikuwa)
    Sausage,       // a closed capsule lying aslant (sausage, spring roll)
    Pouch,         // a fried-tofu pouch tied at the neck (kinchaku)
    Patty,         // a flat fried cake (satsuma-age, ganmodoki)
    Chunk,         // an irregular piece of meat
    Tentacle,      // a curled octopus leg
    Shell,         // a spiral sea snail
    CrabShell,     // a crab's shell filled with its meat and roe
    Oyster,        // a plump oyster
    Lobster,       // a curled spiny lobster
    Fish,          // a whole fish in profile
    Puffer,        // a round puffer fish
    Squid,         // a stuffed squid, cut to show the rice
    Mushroom,      // a broad cap on a short stem (shiitake)
    TallMushroom,  // a tall stem under a small cap (matsutake)
    Broccoli,      // florets on a stem
    Corn,          // a piece of corn cob
    Pepper,        // a bell pepper
    Spears,        // green spears (asparagus)
    Drumstick,     // a chicken drumstick with its bone
    Nuggets,       // fried chunks heaped (karaage)
    Dumpling,      // a pleated soup dumpling
    Daifuku,       // a soft rice cake cut to show its fruit
    Bowl,          // a small bowl holding the piece's bits
    Star,          // a shining star
};

// A pattern on the piece's surface, in markColor.
enum class Mark {
    None,
    Speckles,  // small dots (konnyaku, fish paste)
    Bits,      // coloured bits mixed in (vegetables, hijiki)
    Holes,     // lotus-root holes on the face
    Pores,     // a sponge's pores (freeze-dried tofu)
    Chamfer,   // a bevelled rim and knife cross (daikon)
    Spiral,    // a spiral on the face (red-swirl fish cake)
    Core,      // a core of accent inside a ring of body colour
    Ridges,    // ridges along the piece (chikuwabu)
    Sesame,    // seeds all over
    Crosscut,  // a criss-cross of knife cuts
    Layers,    // bands of fat and meat, onion layers
    Browned,   // toasted patches (chikuwa)
    Veins,     // leaf veins (cabbage)
    Eyes,      // a potato's eyes
    Marbling,  // white streaks of fat in meat
    Stripes,   // tiger stripes, a pepper's lobes
    Wheel,     // rings of rolled layers round a hole (wheel-shaped wheat gluten)
};

// Something on or around the piece, in accent (or its own colours).
enum class Topping {
    None,
    GoldLeaf,    // flakes of gold leaf
    Truffle,     // black truffle shavings
    Chili,       // red chilies and flames: fiercely hot
    Flames,      // a ring of flames: the hottest
    Cheese,      // melted cheese running out
    Miso,        // a glaze of red miso over the top
    Uni,         // sea urchin on top
    FoieGras,    // a seared slice of foie gras on top
    Calyx,       // a green calyx (tomato)
    ShrimpTail,  // a shrimp's tail sticking out
    Sauce,       // a glossy sauce (chili sauce)
    Filling,     // the filling shows at the opening, in accent
    Tie,         // a gourd-strip tie around the middle
    Wrap,        // a seam of a wrapping (spring roll)
    Sparkles,    // twinkles around (a star)
    Toasted,     // a toasted top (marshmallow)
    Roe,         // dried mullet roe between two pieces
};

struct ItemLook {
    int number = 0;
    Form form = Form::Ball;
    unsigned body = 0xd8a060;    // main colour
    unsigned accent = 0xffffff;  // filling, core, yolk, skin or the second piece
    Mark mark = Mark::None;
    unsigned markColor = 0x000000;
    Topping topping = Topping::None;
    int skewered = 0;        // pieces on a bamboo skewer, 0 when not skewered
    bool alternate = false;  // the skewered pieces alternate body and accent colours
    bool coinOnly = false;   // bought with coins only: served on a gold dish
    bool premium = false;    // a rare, luxurious piece: twinkles beside it
};

// The table of every item, in number order.
const std::vector<ItemLook>& itemLooks();
// The row of item `number`, or nullptr when the table has none.
const ItemLook* findItemLook(int number);

}  // namespace items
