// The DC inductance and resistance of straight conductors, each figure
// against a second source worked out here: Neumann's integral by Gauss-
// Legendre quadrature, the classic formulas of Rosa, Grover and Maxwell for
// loops, Ohm's law for copper, Mohan's expression by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "inductance/ConductorFilaments.hpp"
#include "inductance/ConductorPair.hpp"
#include "inductance/CurrentSheet.hpp"
#include "inductance/FarPairs.hpp"
#include "inductance/FilamentMutual.hpp"
#include "inductance/GaussLegendre.hpp"
#include "inductance/ParallelFilaments.hpp"
#include "inductance/PartialInductance.hpp"
#include "inductance/Resistance.hpp"
#include "inductance/SkewFilaments.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

using Real = long double;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kMu0 = 4e-7L * kPi;
constexpr Real kMm = 1e-3L;

Vector3 Mm(Real x, Real y, Real z) { return {x * kMm, y * kMm, z * kMm}; }
Real Length(const Vector3& v) { return std::sqrt(Dot(v, v)); }
Vector3 Unit(const Vector3& v) { return (1 / Length(v)) * v; }
Real Relative(Real value, Real expected) { return std::abs(value / expected - 1); }

// ---- Neumann's integral by Gauss-Legendre quadrature ----------------------

// The n-point Gauss-Legendre rule on [0, 1]: the roots of P_n by Newton's
// method from Tricomi's first guesses, their weights 2 / ((1 - x^2) P_n'^2).
struct Rule {
  std::vector<Real> nodes;
  std::vector<Real> weights;
};

Rule GaussLegendre(int n) {
  Rule rule;
  for (int k = 1; k <= n; ++k) {
    Real x = std::cos(kPi * (k - 0.25L) / (n + 0.5L));
    Real derivative = 0;
    for (int step = 0; step < 100; ++step) {
      Real p0 = 1;
      Real p1 = x;
      for (int j = 2; j <= n; ++j) {
        const Real p2 = ((2 * j - 1) * x * p1 - (j - 1) * p0) / j;
        p0 = p1;
        p1 = p2;
      }
      derivative = n * (x * p1 - p0) / (x * x - 1);
      const Real dx = p1 / derivative;
      x -= dx;
      if (std::abs(dx) < 1e-19L) break;
    }
    rule.nodes.push_back((1 - x) / 2);
    rule.weights.push_back(1 / ((1 - x * x) * derivative * derivative));
  }
  return rule;
}

const Rule& TwentyFourPoints() {
  static const Rule rule = GaussLegendre(24);
  return rule;
}

// The integral of f over [0, 1]^2 on panels x panels squares.
template <typename F>
Real OverSquare(int panels, const F& f) {
  const Rule& rule = TwentyFourPoints();
  Real sum = 0;
  for (int pi = 0; pi < panels; ++pi) {
    for (int pj = 0; pj < panels; ++pj) {
      for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
        for (std::size_t j = 0; j < rule.nodes.size(); ++j) {
          const Real x = (pi + rule.nodes[i]) / panels;
          const Real y = (pj + rule.nodes[j]) / panels;
          sum += rule.weights[i] * rule.weights[j] * f(x, y);
        }
      }
    }
  }
  return sum / (panels * panels);
}

Real CosineBetween(const Filament& a, const Filament& b) { return Dot(Unit(a.end - a.start), Unit(b.end - b.start)); }

// mu0 / 4 pi (dl_a . dl_b) / R over both filaments, which keep apart; far
// apart, one panel does.
Real Neumann(const Filament& a, const Filament& b, int panels = 20) {
  const Vector3 u = a.end - a.start;
  const Vector3 v = b.end - b.start;
  const Real integral =
      OverSquare(panels, [&](Real x, Real y) { return 1 / Length(a.start + x * u - b.start - y * v); });
  return kMu0 / (4 * kPi) * CosineBetween(a, b) * Length(u) * Length(v) * integral;
}

// The integral of 1 / R over two straight pieces that leave one corner along
// u and v, l and m long, by Duffy's transformation: each half of the square
// of their lengths drawn to a square on the corner, where R = x |...| and
// the Jacobian's x cancel, leaving a smooth integrand.
Real FromCorner(const Vector3& u, Real l, const Vector3& v, Real m) {
  const Real near = OverSquare(8, [&](Real x, Real y) { return l * m * x / Length(x * l * u - x * y * m * v); });
  const Real far = OverSquare(8, [&](Real x, Real y) { return l * m * x / Length(x * y * l * u - x * m * v); });
  return near + far;
}

// Filaments that meet or cross at `corner`: the integral on each pair of
// their pieces from it.
Real NeumannThrough(const Filament& a, const Filament& b, const Vector3& corner) {
  Real integral = 0;
  for (const Vector3& p : {a.start, a.end}) {
    for (const Vector3& q : {b.start, b.end}) {
      if (p == corner || q == corner) continue;
      integral += FromCorner(Unit(p - corner), Length(p - corner), Unit(q - corner), Length(q - corner));
    }
  }
  return kMu0 / (4 * kPi) * CosineBetween(a, b) * integral;
}

// A filament from `start`, `length` mm long, at `angle` to the x axis in a
// level plane.
Filament Leaning(const Vector3& start, Real length, Real angle) {
  return {start, start + Mm(length * std::cos(angle), length * std::sin(angle), 0)};
}

const Filament kAlongX{Mm(0, 0, 0), Mm(1, 0, 0)};

struct PairCase {
  const char* name;
  Filament b;
};

class FilamentPair : public ::testing::TestWithParam<PairCase> {};

// Each form within 1e-9 of the quadrature, which is good to 1e-15 here.
TEST_P(FilamentPair, MatchesNeumannByQuadrature) {
  const Filament& b = GetParam().b;
  const Real expected = Neumann(kAlongX, b);
  EXPECT_LT(Relative(MutualInductance(kAlongX, b), expected), 1e-9L) << static_cast<double>(expected);
}

const Real kSkewNearParallel = std::asin(1e-6L);
const Real kNearlyParallel = std::asin(1e-12L);

INSTANTIATE_TEST_SUITE_P(
    Inductance, FilamentPair,
    ::testing::Values(PairCase{"ParallelStaggered", {Mm(0.2L, 0.3L, 0.1L), Mm(1.7L, 0.3L, 0.1L)}},
                      PairCase{"Antiparallel", {Mm(1.4L, 0.2L, 0), Mm(0.6L, 0.2L, 0)}},
                      PairCase{"CollinearApart", {Mm(1.2L, 0, 0), Mm(1.7L, 0, 0)}},
                      PairCase{"AtAnAngleInAPlane", {Mm(1.2L, 0.2L, 0), Mm(1.9L, 0.9L, 0)}},
                      PairCase{"SkewInParallelPlanes", {Mm(0.3L, -0.2L, 0.3L), Mm(0.6L, 0.5L, 0.3L)}},
                      PairCase{"SkewBackwards", {Mm(1.5L, 0.6L, -0.2L), Mm(0.1L, 0.1L, -0.2L)}},
                      PairCase{"NearParallelInAPlane", Leaning(Mm(0.3L, 0.1L, 0), 0.7L, kSkewNearParallel)},
                      PairCase{"NearParallelInParallelPlanes", Leaning(Mm(0.3L, 0.1L, 0.4L), 0.7L, kSkewNearParallel)},
                      PairCase{"NearlyParallelInAPlane", Leaning(Mm(0.3L, 0.1L, 0), 0.7L, kNearlyParallel)},
                      PairCase{"NearlyParallelInParallelPlanes", Leaning(Mm(0.3L, 0.1L, 0.4L), 0.7L, kNearlyParallel)},
                      PairCase{"NearlyAntiparallel", Leaning(Mm(1.1L, 0.1L, 0.4L), 0.7L, kPi - kNearlyParallel)}),
    testing_support::CaseName());

TEST(FilamentPairs, TouchingAtACornerMatchNeumannByQuadrature) {
  const Filament b{Mm(1, 0, 0), Mm(1.5L, 0.4L, 0)};
  const Real expected = NeumannThrough(kAlongX, b, Mm(1, 0, 0));
  EXPECT_LT(Relative(MutualInductance(kAlongX, b), expected), 1e-9L);
  const Filament back{Mm(0.2L, 0.3L, 0), Mm(0, 0, 0)};
  const Real backExpected = NeumannThrough(kAlongX, back, Mm(0, 0, 0));
  EXPECT_LT(Relative(MutualInductance(kAlongX, back), backExpected), 1e-9L);
}

TEST(FilamentPairs, CrossingInAPlaneMatchNeumannByQuadrature) {
  // Through (0.4, 0): y = (x - 0.4) * 7 / 3.
  const Filament b{Mm(0.4L - 0.3L * 2 / 7, -0.2L, 0), Mm(0.4L + 0.3L * 5 / 7, 0.5L, 0)};
  const Real expected = NeumannThrough(kAlongX, b, Mm(0.4L, 0, 0));
  EXPECT_LT(Relative(MutualInductance(kAlongX, b), expected), 1e-9L);
}

TEST(FilamentPairs, PerpendicularOnesHaveNone) {
  EXPECT_EQ(MutualInductance(kAlongX, {Mm(0.5L, 0.2L, 0), Mm(0.5L, 0.9L, 0.3L)}), 0);
  EXPECT_EQ(MutualInductance(kAlongX, {Mm(2, 0, 0), Mm(2, 0, 1.6L)}), 0);
}

// Where the parallel form takes over, both forms agree with each other and
// with the quadrature, leaning either way, level or in parallel planes, of
// equal lengths or not.
TEST(FilamentPairs, BothFormsAgreeWhereOneTakesOverFromTheOther) {
  const Real angle = std::asin(kNearParallelSine);
  for (const Filament& b : {Leaning(Mm(0.3L, 0.1L, 0), 0.7L, angle), Leaning(Mm(0.3L, 0.1L, 0.4L), 0.7L, -angle),
                            Leaning(Mm(0.3L, 0.2L, 0), 1, angle), Leaning(Mm(-0.5L, 0.05L, 0.1L), 2, angle),
                            Leaning(Mm(1.1L, 0.1L, 0.4L), 0.7L, kPi - angle)}) {
    const Real expected = Neumann(kAlongX, b);
    const Real skew = SkewFilamentsMutual(kAlongX, b);
    const Real parallel = ParallelFilamentsMutual(kAlongX, b);
    EXPECT_LT(Relative(skew, parallel), 1e-9L);
    EXPECT_LT(Relative(skew, expected), 1e-9L);
    EXPECT_LT(Relative(parallel, expected), 1e-9L);
  }
}

// Grover's mutual inductance of two equal parallel filaments side by side,
// l long and d apart: mu0 l / 2 pi (ln(l / d + sqrt(1 + l^2 / d^2))
// - sqrt(1 + d^2 / l^2) + d / l).
TEST(FilamentPairs, ParallelSideBySideMatchGrover) {
  for (const Real d : {0.01L, 0.5L, 3.0L, 40.0L}) {
    const Real l = 5 * kMm;
    const Real apart = d * kMm;
    const Real grover = kMu0 * l / (2 * kPi) *
                        (std::log(l / apart + std::sqrt(1 + l * l / (apart * apart))) -
                         std::sqrt(1 + apart * apart / (l * l)) + apart / l);
    const Real m = MutualInductance({Mm(0, 0, 0), Mm(5, 0, 0)}, {Mm(0, d, 0), Mm(5, d, 0)});
    EXPECT_LT(Relative(m, grover), 1e-13L) << static_cast<double>(d);
  }
}

// A filament `length` mm long from `start`, its direction drawn evenly over
// the sphere or, where `level`, over the circle.
Filament Drawn(std::mt19937_64& random, const Vector3& start, Real length, bool level) {
  std::normal_distribution<Real> normal;
  const Vector3 direction = Unit({normal(random), normal(random), level ? 0 : normal(random)});
  return {start, start + (length * kMm) * direction};
}

// Turned from `a` by an angle whose sine is `sine`, about a random axis
// square to it, and moved off by `apart` mm in a random direction.
Filament TurnedFrom(std::mt19937_64& random, const Filament& a, Real sine, Real length, Real apart) {
  std::normal_distribution<Real> normal;
  const Vector3 u = Unit(a.end - a.start);
  const Vector3 side = Unit(Cross(u, {normal(random), normal(random), normal(random)}));
  const Real cosine = std::sqrt(1 - sine * sine);
  const Vector3 v = cosine * u + sine * side;
  const Vector3 start = a.start + (apart * kMm) * Unit({normal(random), normal(random), normal(random)});
  return {start, start + (length * kMm) * v};
}

// Where MutualInductance works in double it agrees with the extended
// format's forms, over pairs of every lean from parallel to square, from
// overlapping to ten lengths apart, placed 10 mm from the origin.
TEST(FilamentPairs, DoubleKeepsTheDigitsOfTheExtendedFormat) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<Real> unit(0, 1);
  Real worst = 0;
  for (int k = 0; k < 200000; ++k) {
    const Filament a =
        Drawn(random, Mm(10 * unit(random), 10 * unit(random), unit(random)), 0.05L + unit(random), false);
    const Real sine = std::pow(10.0L, -12 * unit(random));
    const Filament b = TurnedFrom(random, a, sine, 0.05L + 2 * unit(random), std::pow(10.0L, 3 * unit(random) - 2));
    const Real extended = sine < kNearParallelSine ? ParallelFilamentsMutual(a, b) : SkewFilamentsMutual(a, b);
    worst = std::max(worst, Relative(MutualInductance(a, b), extended));
  }
  EXPECT_LT(worst, 1e-10L);
}

// ---- Gauss-Legendre rules and the far pairs -------------------------------

// Each rule of n nodes integrates x^k over [-1, 1] to 2 / (k + 1) for even
// k, 0 for odd, up to k = 2n - 1.
TEST(GaussLegendreRules, IntegratePolynomialsOfDegreeUpToTwiceTheirNodesLessOne) {
  for (int n = 1; n <= kMostGaussNodes; ++n) {
    for (int k = 0; k < 2 * n; ++k) {
      Real sum = 0;
      for (const GaussNode& node : GaussLegendreRule(n)) sum += node.weight * std::pow(static_cast<Real>(node.x), k);
      const Real exact = k % 2 == 0 ? 2.0L / (k + 1) : 0;
      EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(exact), 2e-16) << n << " nodes, x^" << k;
    }
  }
}

// A conductor drawn at random about `centre`: a level track 0.1 to 1 mm
// long and 0.1 to 0.5 mm wide, or now and then a via 0.2 to 1.6 mm high.
Conductor DrawnConductor(std::mt19937_64& random, const Vector3& centre) {
  std::uniform_real_distribution<Real> unit(0, 1);
  if (unit(random) < 0.1L) {
    const Vector3 half = Mm(0, 0, 0.1L + 0.7L * unit(random));
    return {centre - half, centre + half, ViaSection{0.15L * kMm}};
  }
  const Filament line = Drawn(random, centre, 0.1L + 0.9L * unit(random), true);
  const Vector3 half = 0.5L * (line.end - line.start);
  return {centre - half, centre + half, TrackSection{(0.1L + 0.4L * unit(random)) * kMm, 35e-6L}};
}

// Every pair the rules take on keeps within 2e-11 (one kFarPairError for
// each conductor's rule) of Neumann's integral by quadrature over each pair
// of their filaments, from the nearest pairs they take to 50 mm apart.
TEST(FarPairs, KeepWithinTheirErrorOfNeumannByQuadrature) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<Real> unit(0, 1);
  int taken = 0;
  Real worst = 0;
  for (int k = 0; k < 8000; ++k) {
    const Vector3 centre = Mm(10 * unit(random), 10 * unit(random), 1.6L * unit(random));
    const Vector3 away = (0.5L * std::pow(100.0L, unit(random))) * Unit(Drawn(random, {}, 1, false).end);
    const std::vector<Conductor> pair{DrawnConductor(random, centre), DrawnConductor(random, centre + away)};
    const std::vector<ConductorFilaments> split = FilamentsOf(pair, 1 + k % 3);
    const ConductorOutline a = OutlineOf(split[0]);
    FarPairs far;
    far.StartRow(a);
    // Square to each other their part is 0 both ways; nearly so, the
    // cosine in double is good to 1e-16 of the pair's size, not of its part.
    const Real cosine = CosineBetween(split[0].filaments[0].line, split[1].filaments[0].line);
    if (!far.Take(OutlineOf(split[1])) || std::abs(cosine) < 0.01L) continue;
    Real neumann = 0;
    for (const SharedFilament& p : split[0].filaments) {
      for (const SharedFilament& q : split[1].filaments) neumann += p.share * q.share * Neumann(p.line, q.line, 1);
    }
    ++taken;
    worst = std::max(worst, Relative(far.Sum(), neumann));
  }
  EXPECT_GT(taken, 2500);
  EXPECT_LT(worst, 2 * kFarPairError);
}

// ---- Loops ----------------------------------------------------------------

constexpr TrackSection kTrack{0.25L * kMm, 35e-6L};

std::vector<Conductor> Polygon(Real radius, int sides, Real z) {
  std::vector<Conductor> loop;
  for (int k = 0; k < sides; ++k) {
    const Real from = 2 * kPi * k / sides;
    const Real to = 2 * kPi * (k + 1) / sides;
    loop.push_back({{radius * std::cos(from), radius * std::sin(from), z},
                    {radius * std::cos(to), radius * std::sin(to), z},
                    kTrack});
  }
  return loop;
}

Real Gmd(const TrackSection& track) { return 0.2235L * (track.width + track.thickness); }

// Rosa and Grover's loop of round wire of radius r carrying an even
// current: mu0 R (ln(8 R / r) - 7/4), here of the wire whose geometric
// mean distance from itself, r e^-1/4, is the track's. Its figure stays
// put as the ring's chords get finer, with 1 filament across or 3.
TEST(Loops, RingOfChordsMatchesRosaForAnyNumberOfThem) {
  const Real radius = 10 * kMm;
  const Real wire = Gmd(kTrack) * std::exp(0.25L);
  const Real rosa = kMu0 * radius * (std::log(8 * radius / wire) - 1.75L);
  for (const int across : {1, 3}) {
    Real lowest = 1;
    Real highest = -1;
    for (const int chords : {64, 128, 256, 512, 1024}) {
      const Real off = InductanceOf(Polygon(radius, chords, 0), {across}, 0) / rosa - 1;
      EXPECT_LT(std::abs(off), 0.01L) << across << " across, " << chords << " chords";
      lowest = std::min(lowest, off);
      highest = std::max(highest, off);
    }
    EXPECT_LT(highest - lowest, 0.002L) << across << " across";
  }
}

// The square of side a as `pieces` tracks to each side.
std::vector<Conductor> Square(Real side, int pieces) {
  const Vector3 corners[] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}, {0, 0, 0}};
  std::vector<Conductor> square;
  for (int k = 0; k < 4; ++k) {
    const Vector3 along = corners[k + 1] - corners[k];
    for (int j = 0; j < pieces; ++j) {
      square.push_back({corners[k] + (static_cast<Real>(j) / pieces) * along,
                        corners[k] + (static_cast<Real>(j + 1) / pieces) * along, kTrack});
    }
  }
  return square;
}

// Grover's square of side a of a rectangular conductor b by c:
// 2 mu0 a / pi (ln(a / (b + c)) + 0.2235 (b + c) / a + 0.726), however
// finely its sides are cut.
TEST(Loops, SquareMatchesGroverHoweverItsSidesAreCut) {
  const Real a = 20 * kMm;
  const Real bc = kTrack.width + kTrack.thickness;
  const Real grover = 2 * kMu0 * a / kPi * (std::log(a / bc) + 0.2235L * bc / a + 0.726L);
  for (const int pieces : {1, 8, 64}) {
    EXPECT_LT(Relative(InductanceOf(Square(a, pieces), {}, 0), grover), 0.01L) << pieces;
    EXPECT_LT(Relative(InductanceOf(Square(a, pieces), {1}, 0), grover), 0.001L) << pieces;
  }
}

// Maxwell's coaxial circles of radii a and b, h apart:
// mu0 sqrt(a b) ((2 / k - k) K(k) - 2 / k E(k)), k^2 = 4 a b / ((a + b)^2 + h^2),
// against half of what the two rings in series have beyond their own.
TEST(Loops, CoaxialRingsOnTwoLayersMatchMaxwell) {
  const Real a = 10 * kMm;
  const Real b = 8 * kMm;
  const Real h = 2 * kMm;
  const Real k = std::sqrt(4 * a * b / ((a + b) * (a + b) + h * h));
  const Real maxwell = kMu0 * std::sqrt(a * b) * ((2 / k - k) * std::comp_ellint_1(k) - 2 / k * std::comp_ellint_2(k));
  for (const int chords : {64, 256, 1024}) {
    const std::vector<Conductor> lower = Polygon(a, chords, 0);
    const std::vector<Conductor> upper = Polygon(b, chords, h);
    std::vector<Conductor> both = lower;
    both.insert(both.end(), upper.begin(), upper.end());
    const Real mutual = (InductanceOf(both, {}, 0) - InductanceOf(lower, {}, 0) - InductanceOf(upper, {}, 0)) / 2;
    EXPECT_LT(Relative(mutual, maxwell), 0.01L) << chords;
  }
}

// ---- Paths ----------------------------------------------------------------

// Two layers of a small spiral joined by a via.
std::vector<Conductor> TwoLayerSpiral() {
  std::vector<Conductor> path;
  const auto point = [](int j, Real z) {
    const Real angle = 2 * kPi * j / 50;
    const Real radius = (2 + 0.5L * j / 50) * kMm;
    return Vector3{radius * std::cos(angle), radius * std::sin(angle), z};
  };
  for (int j = 0; j < 100; ++j) path.push_back({point(j, 0), point(j + 1, 0), kTrack});
  path.push_back({point(100, 0), point(100, 1.6L * kMm), ViaSection{0.15L * kMm}});
  for (int j = 100; j > 0; --j) path.push_back({point(j, 1.6L * kMm), point(j - 1, 1.6L * kMm), kTrack});
  return path;
}

// `whole` cut into `pieces` end to end.
std::vector<Conductor> Cut(const Conductor& whole, int pieces) {
  std::vector<Conductor> cut;
  const Vector3 along = whole.end - whole.start;
  for (int j = 0; j < pieces; ++j) {
    cut.push_back({whole.start + (static_cast<Real>(j) / pieces) * along,
                   whole.start + (static_cast<Real>(j + 1) / pieces) * along, whole.section});
  }
  return cut;
}

// Grover's straight bar of length l and rectangular section b by c:
// mu0 l / 2 pi (ln(2 l / (b + c)) + 1/2 + 0.2235 (b + c) / l); with one
// filament across it has the bar's own geometric mean distance.
TEST(Paths, StraightTrackMatchesGroverCutIntoAnyNumberOfPieces) {
  const Conductor track{Mm(1, 2, 0.3L), Mm(8, -3, 0.3L), kTrack};
  const Real l = Length(track.end - track.start);
  const Real bc = kTrack.width + kTrack.thickness;
  const Real grover = kMu0 * l / (2 * kPi) * (std::log(2 * l / bc) + 0.5L + 0.2235L * bc / l);
  EXPECT_LT(Relative(InductanceOf(std::vector{track}, {1}, 0), grover), 0.001L);
  const Conductor via{Mm(1, 2, 0), Mm(1, 2, 1.6L), ViaSection{0.15L * kMm}};
  for (const Conductor& whole : {track, via}) {
    for (const int across : {1, 3}) {
      const Real once = InductanceOf(std::vector{whole}, {across}, 0);
      for (const int pieces : {2, 10, 100}) {
        EXPECT_LT(Relative(InductanceOf(Cut(whole, pieces), {across}, 0), once), 1e-9L) << across << ", " << pieces;
      }
    }
  }
}

// The rules for the pairs far apart and the closed forms for every pair
// differ by far less than 1e-9 of a coil's inductance.
TEST(Paths, FarPairsByTheirRulesAgreeWithTheClosedForms) {
  const std::vector<Conductor> path = TwoLayerSpiral();
  const std::vector<ConductorFilaments> split = FilamentsOf(path, 3);
  Real exact = 0;
  for (const ConductorFilaments& a : split) {
    for (const ConductorFilaments& b : split) exact += ConductorMutual(a, b);
  }
  EXPECT_LT(Relative(InductanceOf(path, {}, 0), exact), 1e-9L);
}

TEST(Paths, AnyNumberOfThreadsGivesTheSameBits) {
  const std::vector<Conductor> path = TwoLayerSpiral();
  const Real one = InductanceOf(path, {}, 1);
  EXPECT_GT(one, 0);
  for (const unsigned threads : {2U, 3U, 16U, 0U}) EXPECT_EQ(InductanceOf(path, {}, threads), one) << threads;
}

TEST(Paths, PerpendicularConductorsAddTheirOwn) {
  const Conductor track{Mm(0, 0, 0), Mm(5, 0, 0), kTrack};
  const Conductor via{Mm(5, 0, 0), Mm(5, 0, 1.6L), ViaSection{0.15L * kMm}};
  const Real alone = InductanceOf(std::vector{track}, {}, 1) + InductanceOf(std::vector{via}, {}, 1);
  EXPECT_LT(Relative(InductanceOf(std::vector{track, via}, {}, 1), alone), 1e-15L);
}

TEST(Paths, ConductorsOfNoLengthAddNothing) {
  std::vector<Conductor> path = Polygon(5 * kMm, 16, 0);
  const Real inductance = InductanceOf(path, {}, 1);
  const Real resistance = ResistanceOf(path, 35e-6L, 20);
  path.insert(path.begin() + 3, Conductor{path[3].start, path[3].start, kTrack});
  EXPECT_EQ(InductanceOf(path, {}, 1), inductance);
  EXPECT_EQ(ResistanceOf(path, 35e-6L, 20), resistance);
  EXPECT_EQ(InductanceOf(std::vector{path[3]}, {}, 0), 0);
}

TEST(Paths, MalformedConductorsAreRefused) {
  const auto refused = [](const Conductor& conductor) {
    EXPECT_THROW(InductanceOf(std::vector{conductor}, {}, 1), std::invalid_argument);
    EXPECT_THROW(ResistanceOf(std::vector{conductor}, 35e-6L, 20), std::invalid_argument);
  };
  refused({Mm(0, 0, 0), Mm(1, 0, 0.1L), kTrack});
  refused({Mm(0, 0, 0), Mm(1, 0, 0), TrackSection{0, 35e-6L}});
  refused({Mm(0, 0, 0), Mm(1, 0, 0), TrackSection{1e-3L, -1}});
  refused({Mm(0, 0, 0), Mm(0.1L, 0, 1), ViaSection{1e-4L}});
  refused({Mm(0, 0, 0), Mm(0, 0, 1), ViaSection{0}});
  refused({Mm(0, 0, 0), {std::numeric_limits<Real>::quiet_NaN(), 0, 0}, kTrack});
  const std::vector<Conductor> track{{Mm(0, 0, 0), Mm(1, 0, 0), kTrack}};
  EXPECT_THROW(InductanceOf(track, {0}, 1), std::invalid_argument);
  const std::vector<Conductor> via{{Mm(0, 0, 0), Mm(0, 0, 1), ViaSection{1e-4L}}};
  EXPECT_THROW(ResistanceOf(via, 0, 20), std::invalid_argument);
}

// ---- Resistance -----------------------------------------------------------

// Copper of 1.7241e-8 ohm m at 20 degrees, 0.393 % more for each kelvin:
// 1.7241e-8 (1 + 0.00393 * 80) at 100.
TEST(Resistance, TrackIsRhoLengthOverItsSection) {
  const std::vector<Conductor> path{{Mm(0, 0, 0), Mm(30, 40, 0), kTrack}};
  const Real area = kTrack.width * kTrack.thickness;
  EXPECT_LT(Relative(ResistanceOf(path, 35e-6L, 20), 1.7241e-8L * 0.05L / area), 1e-15L);
  EXPECT_LT(Relative(ResistanceOf(path, 35e-6L, 100), 1.7241e-8L * 1.3144L * 0.05L / area), 1e-15L);
}

TEST(Resistance, ViaIsRhoHeightOverItsPlatedBarrel) {
  const std::vector<Conductor> path{{Mm(0, 0, 0), Mm(0, 0, 1.6L), ViaSection{0.15L * kMm}}};
  const Real barrel = 2 * kPi * 0.15L * kMm * 25e-6L;
  EXPECT_LT(Relative(ResistanceOf(path, 25e-6L, 20), 1.7241e-8L * 1.6L * kMm / barrel), 1e-15L);
}

// ---- Mohan's current-sheet expression --------------------------------------

// A square spiral of 5 turns, 0.5 mm wide and 0.5 mm apart, 20 mm across
// its outer edges: 11 mm across its inner ones. By hand:
//   d_avg = 15.5 mm, rho = 9 / 31 = 0.290322580645...
//   mu0 n^2 d_avg c1 / 2 = 4 pi 1e-7 * 25 * 0.0155 * 0.635 = 3.0921125692958e-7
//   ln(2.07 / rho) = ln(7.13) = 1.9643112344262
//   + 0.18 rho = 0.0522580645161, + 0.13 rho^2 = 0.0109573361082
//   L = 3.0921125692958e-7 * 2.0275266350506 = 6.2693405928217e-7 H.
TEST(CurrentSheet, SquareSpiralMatchesTheExpressionWorkedByHand) {
  const CurrentSheetEstimate estimate =
      CurrentSheetInductance({SpiralOutline::Square, 5, 20 * kMm, 11 * kMm, 0.5L * kMm, 0.5L * kMm});
  EXPECT_LT(Relative(estimate.henries, 6.2693405928217e-7L), 1e-12L);
  EXPECT_TRUE(estimate.withinStatedRange);
}

// The same as a circle, by hand:
//   mu0 n^2 d_avg c1 / 2 = 4 pi 1e-7 * 25 * 0.0155 * 0.5 = 2.4347343065321e-7
//   ln(2.46 / rho) = ln(8.4733333333333) = 2.1369239770932
//   + 0.20 rho^2 = 0.0168574401665
//   L = 2.4347343065321e-7 * 2.1537814172597 = 5.2438855053735e-7 H.
TEST(CurrentSheet, CircularSpiralMatchesTheExpressionWorkedByHand) {
  const CurrentSheetEstimate estimate =
      CurrentSheetInductance({SpiralOutline::Circle, 5, 20 * kMm, 11 * kMm, 0.5L * kMm, 0.5L * kMm});
  EXPECT_LT(Relative(estimate.henries, 5.2438855053735e-7L), 1e-12L);
}

TEST(CurrentSheet, WithinTheStatedRangeUpToThreeWidthsApart) {
  PlanarSpiral spiral{SpiralOutline::Octagon, 3, 10 * kMm, 4 * kMm, 0.25L * kMm, 0.75L * kMm};
  EXPECT_TRUE(CurrentSheetInductance(spiral).withinStatedRange);
  spiral.spacing = 0.76L * kMm;
  EXPECT_FALSE(CurrentSheetInductance(spiral).withinStatedRange);
}

TEST(CurrentSheet, ImpossibleSpiralsAreRefused) {
  const PlanarSpiral good{SpiralOutline::Hexagon, 3, 10 * kMm, 4 * kMm, 0.25L * kMm, 0.25L * kMm};
  for (auto change : {+[](PlanarSpiral& s) { s.turns = 0; }, +[](PlanarSpiral& s) { s.width = 0; },
                      +[](PlanarSpiral& s) { s.spacing = -1; }, +[](PlanarSpiral& s) { s.innerDiameter = -1; },
                      +[](PlanarSpiral& s) { s.innerDiameter = s.outerDiameter; }}) {
    PlanarSpiral spiral = good;
    change(spiral);
    EXPECT_THROW(CurrentSheetInductance(spiral), std::invalid_argument);
  }
}

}  // namespace
}  // namespace kelvane
