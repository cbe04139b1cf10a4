#pragma once

#include "tools/pictures/items/ItemLook.h"
#include "tools/pictures/items/PieceKit.h"

// The shared drawing pieces: each draws one form of ItemLook at a place, with the look's
// colours and surface mark, and tells where its top is so a topping can sit on it.
namespace items {

struct Top {
    double x = 32, y = 10, w = 20;  // centre and width of the piece's upper surface
};

// Draws the look's form (without skewer, dish or topping).
Top drawForm(Painter& p, const Place& at, const ItemLook& look);

// The surface mark of the look over the ellipse (cx, cy, rx, ry); the caller clips to the
// surface it belongs to. `seed` varies the scatter between surfaces.
void drawMark(Painter& p, const ItemLook& look, double cx, double cy, double rx, double ry, int seed = 0);

// The forms of the geometric family (PieceForms.cpp) and those shaped after nature
// (PieceNature.cpp); drawForm picks one by the look's form.
Top drawKnot(Painter& p, const Place& at, const ItemLook& look);
Top drawNoodles(Painter& p, const Place& at, const ItemLook& look);
Top drawCylinder(Painter& p, const Place& at, const ItemLook& look);
Top drawBlock(Painter& p, const Place& at, const ItemLook& look);
Top drawWedge(Painter& p, const Place& at, const ItemLook& look);
Top drawBall(Painter& p, const Place& at, const ItemLook& look);
Top drawEgg(Painter& p, const Place& at, const ItemLook& look);
Top drawHalfEgg(Painter& p, const Place& at, const ItemLook& look);
Top drawTube(Painter& p, const Place& at, const ItemLook& look);
Top drawSausage(Painter& p, const Place& at, const ItemLook& look);
Top drawPouch(Painter& p, const Place& at, const ItemLook& look);
Top drawPatty(Painter& p, const Place& at, const ItemLook& look);
Top drawChunk(Painter& p, const Place& at, const ItemLook& look);

Top drawTentacle(Painter& p, const Place& at, const ItemLook& look);
Top drawShell(Painter& p, const Place& at, const ItemLook& look);
Top drawCrabShell(Painter& p, const Place& at, const ItemLook& look);
Top drawOyster(Painter& p, const Place& at, const ItemLook& look);
Top drawLobster(Painter& p, const Place& at, const ItemLook& look);
Top drawFish(Painter& p, const Place& at, const ItemLook& look);
Top drawPuffer(Painter& p, const Place& at, const ItemLook& look);
Top drawSquid(Painter& p, const Place& at, const ItemLook& look);
Top drawMushroom(Painter& p, const Place& at, const ItemLook& look);
Top drawTallMushroom(Painter& p, const Place& at, const ItemLook& look);
Top drawBroccoli(Painter& p, const Place& at, const ItemLook& look);
Top drawCorn(Painter& p, const Place& at, const ItemLook& look);
Top drawPepper(Painter& p, const Place& at, const ItemLook& look);
Top drawSpears(Painter& p, const Place& at, const ItemLook& look);
Top drawDrumstick(Painter& p, const Place& at, const ItemLook& look);
Top drawNuggets(Painter& p, const Place& at, const ItemLook& look);
Top drawDumpling(Painter& p, const Place& at, const ItemLook& look);
Top drawDaifuku(Painter& p, const Place& at, const ItemLook& look);
Top drawBowl(Painter& p, const Place& at, const ItemLook& look);
Top drawStar(Painter& p, const Place& at, const ItemLook& look);

// An elliptical arc from angle a0 to a1 (radians, clockwise on screen when `clockwise`).
void ellipseArc(Painter& p, double cx, double cy, double rx, double ry, double a0, double a1, bool clockwise = true);

}  // namespace items
