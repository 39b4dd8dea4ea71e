// Drawing by fields: a picture is painted from a function that gives the
// opacity (0 to 1) at any point, averaged over a grid of sample points inside
// each texel for smooth edges, plus small geometric helpers for writing such
// functions. Coordinates are in pixels relative to the picture's centre, x to
// the right and y downwards; texel (i, j) covers [i, i+1) x [j, j+1) before
// that shift. Nothing here knows any particular picture.
#pragma once

#include <functional>
#include <vector>

#include "tools/picture_generator/canvas.h"

namespace picture_generator {

using AlphaField = std::function<double(double x, double y)>;
using ColourField = std::function<Rgb(double x, double y)>;

// Every texel gets the colour at its centre and the mean of `alpha` over
// samples x samples points spread evenly inside it (1: its centre only).
Canvas Paint(int width, int height, const ColourField& colour, const AlphaField& alpha, int samples);
Canvas Paint(int width, int height, Rgb colour, const AlphaField& alpha, int samples);

double Clamp01(double v);
double Lerp(double a, double b, double t);
// 0 below edge0, 1 above edge1, a smooth cubic between (edge0 > edge1 flips it).
double SmoothStep(double edge0, double edge1, double v);
double Radius(double x, double y);

struct Point {
  double x;
  double y;
};
// Inside a convex polygon given in either winding order (edges count as inside).
bool InsideConvex(const std::vector<Point>& corners, double x, double y);
double DistanceToSegment(Point a, Point b, double x, double y);

// Angle in radians between the direction of (x, y) and the nearest of `count`
// evenly spaced spokes, the first pointing at `first_angle` (radians, clockwise
// on screen from +x). In 0 .. pi / count.
double AngleToNearestSpoke(double x, double y, int count, double first_angle);

}  // namespace picture_generator
