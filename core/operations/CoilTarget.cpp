#include "operations/CoilTarget.hpp"

#include <algorithm>
#include <cmath>

#include "inductance/CurrentSheet.hpp"
#include "operations/CoilFigures.hpp"

namespace kelvane {

namespace {

// A step of a turn: a chord of the circle, a side of a polygon.
std::int64_t StepsPerTurn(const CoilParameters& coil) {
  const int sides = SidesOf(coil.outline);
  return sides == 0 ? coil.pointsPerTurn : sides;
}

CoilParameters WithSteps(CoilParameters coil, std::int64_t steps) {
  coil.turns = static_cast<Extended>(steps) / static_cast<Extended>(StepsPerTurn(coil));
  return coil;
}

// The current-sheet estimate of a round layer of these turns (its
// diameters across the copper's edges), times the layers squared as if they
// were one above the other: where to start.
Extended Estimate(const CoilParameters& coil, Extended turns) {
  constexpr Extended kMetres = 25.4e-6L;
  const Extended width = std::clamp(static_cast<Extended>(coil.width), coil.pitch / 100, coil.pitch);
  const Extended inner = std::fmax(2 * coil.innerRadius + coil.pitch - width, 0);
  const Extended outer = 2 * coil.innerRadius + (2 * turns - 1) * coil.pitch + width;
  // Less than a turn is no spiral to the expression: as nothing, so that the
  // search goes on to more steps.
  if (!(outer > inner)) return 0;
  const PlanarSpiral spiral{SpiralOutline::Circle, turns,           outer * kMetres,
                            inner * kMetres,       width * kMetres, (coil.pitch - width) * kMetres};
  const auto layers = static_cast<Extended>(coil.layers.size());
  return CurrentSheetInductance(spiral).henries * layers * layers;
}

std::int64_t EstimatedSteps(const CoilParameters& coil, std::int64_t most) {
  std::int64_t low = 1, high = most;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    const Extended turns = WithSteps(coil, middle).turns;
    if (Estimate(coil, turns) < coil.target->henries) low = middle + 1;
    else high = middle;
  }
  return low;
}

// The steps between `below` (short of the target) and `reached` (reaching
// it) where an inductance growing as a power of the steps would reach it.
std::int64_t Interpolated(std::int64_t below, Extended belowHenries, std::int64_t reached, Extended reachedHenries,
                          Extended target) {
  if (below == 0 || !(belowHenries > 0)) {
    return static_cast<std::int64_t>(std::floor(static_cast<Extended>(reached) * std::sqrt(target / reachedHenries)));
  }
  const Extended power =
      std::log(reachedHenries / belowHenries) / std::log(static_cast<Extended>(reached) / static_cast<Extended>(below));
  return static_cast<std::int64_t>(
      std::round(static_cast<Extended>(below) * std::pow(target / belowHenries, 1 / power)));
}

std::string Henries(Extended henries) { return HenriesText(henries).Joined(); }

class TargetSearch {
 public:
  TargetSearch(const CoilParameters& asked,
               const std::function<std::optional<Extended>(const CoilParameters&)>& inductanceOf)
      : asked_(asked), inductanceOf_(inductanceOf), target_(asked.target->henries) {
    const Extended room = (asked.target->outerRadius - asked.innerRadius) / asked.pitch;
    most_ = static_cast<std::int64_t>(std::floor(room * static_cast<Extended>(StepsPerTurn(asked)) * (1 + 1e-12L)));
  }

  TargetReached Find() {
    for (std::int64_t steps = std::clamp<std::int64_t>(EstimatedSteps(asked_, most_), 1, most_);; steps = Next()) {
      const Extended henries = InductanceAt(steps);
      if (henries >= target_) {
        reached_ = steps;
        reachedHenries_ = henries;
      } else {
        below_ = steps;
        belowHenries_ = henries;
      }
      if (reached_ && *reached_ - below_ == 1) return {WithSteps(asked_, *reached_), reachedHenries_};
    }
  }

 private:
  Extended InductanceAt(std::int64_t steps) const {
    const std::optional<Extended> henries = inductanceOf_(WithSteps(asked_, steps));
    if (!henries) {
      throw CoilRefused({CoilField::Inductance, "the turns for " + Henries(target_) + " take more than " +
                                                    std::to_string(kMostInductanceTracks) +
                                                    " tracks, too many to work out: fewer chords a turn"});
    }
    return *henries;
  }

  // The next steps to try: further out until the target is reached, then
  // within what is known, always between.
  std::int64_t Next() const {
    if (!reached_) {
      if (below_ == most_) {
        throw CoilRefused({CoilField::Inductance, "no coil within the outer radius reaches " + Henries(target_) +
                                                      ": the most is " + Henries(belowHenries_)});
      }
      const Extended growth = std::sqrt(target_ / std::fmax(belowHenries_, target_ * 1e-6L)) * 1.02L;
      const auto further = static_cast<std::int64_t>(std::ceil(static_cast<Extended>(below_) * growth));
      return std::clamp<std::int64_t>(further, below_ + 1, most_);
    }
    const std::int64_t guess = Interpolated(below_, belowHenries_, *reached_, reachedHenries_, target_);
    return std::clamp<std::int64_t>(guess, below_ + 1, *reached_ - 1);
  }

  const CoilParameters& asked_;
  const std::function<std::optional<Extended>(const CoilParameters&)>& inductanceOf_;
  Extended target_;
  std::int64_t most_ = 0;
  std::int64_t below_ = 0;
  Extended belowHenries_ = 0;
  std::optional<std::int64_t> reached_;
  Extended reachedHenries_ = 0;
};

}  // namespace

TargetReached TurnsForTarget(const CoilParameters& asked,
                             const std::function<std::optional<Extended>(const CoilParameters&)>& inductanceOf) {
  return TargetSearch(asked, inductanceOf).Find();
}

}  // namespace kelvane
