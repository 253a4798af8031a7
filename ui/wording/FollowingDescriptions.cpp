#include "wording/FollowingDescriptions.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <map>

#include "wording/RecordWords.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct FollowingDescriptions {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::FollowingDescriptions)
};

QString pointText(const BoardPoint& at) { return QStringLiteral("%1, %2").arg(at.x).arg(at.y); }

QString fenceStatus(const FenceOnBoard& fence) {
  QString status = FollowingDescriptions::tr("%n vias beside", nullptr, count(fence.vias.size())) + ' ' +
                   FollowingDescriptions::tr("%n tracks.", nullptr, count(fence.runTracks));
  if (fence.leftOut.empty()) return status;
  return status + ' ' +
         FollowingDescriptions::tr("%n left out within the clearance of other copper, the first at %1.", nullptr,
                                   count(fence.leftOut.size()))
             .arg(pointText(fence.leftOut.front().at));
}

QString skipReason(TeardropSkip why, int junctions) {
  switch (why) {
    case TeardropSkip::AlreadyThere:
      return FollowingDescriptions::tr("%n with a teardrop already", nullptr, junctions);
    case TeardropSkip::Crowded:
      return FollowingDescriptions::tr("%n with other copper within the clearance", nullptr, junctions);
    case TeardropSkip::NoRoom:
      return FollowingDescriptions::tr("%n on pads no wider than their tracks", nullptr, junctions);
  }
  return {};
}

QString teardropStatus(const TeardropsOnBoard& drops) {
  QString status = FollowingDescriptions::tr("%n teardrops", nullptr, count(drops.made)) + ' ' +
                   FollowingDescriptions::tr("of %n tracks.", nullptr, count(drops.tracks.size()));
  if (drops.skipped.empty()) return status;
  std::map<TeardropSkip, int> skipped;
  for (const SkippedJunction& junction : drops.skipped) ++skipped[junction.why];
  QStringList reasons;
  for (const auto& [why, junctions] : skipped) reasons << skipReason(why, junctions);
  return status + ' ' +
         FollowingDescriptions::tr("%n junctions skipped (%1), the first at %2.", nullptr, count(drops.skipped.size()))
             .arg(reasons.join(QStringLiteral(", ")), pointText(drops.skipped.front().at));
}

}  // namespace

QString followingStatus(const MadeShape& made) {
  if (made.fence) return fenceStatus(*made.fence);
  if (made.teardrops) return teardropStatus(*made.teardrops);
  return {};
}

}  // namespace kelvane::ui
