#include "shell/panels/LoseAdvice.h"

#include "shell/ads/AdShow.h"

std::string LoseAdvice::Text(RunVerdict verdict, bool poseHeld, bool bossFell, bool scoreShort) {
  auto say = [](const char* zh, const char* en) { return AdShow::AdFanYi(zh, en); };
  if (bossFell) return say("首领倒下了：落在它够不着的地方", "The boss fell: land clear of it");
  switch (verdict) {
    case RunVerdict::NoJump:
      return say("还没起跳：按住下蹲，松开起跳", "No jump: hold to squat, let go to jump");
    case RunVerdict::NoTuck:
      return say("没有翻转：起跳后再按住抱膝", "No flip: press again in the air to tuck");
    case RunVerdict::OpenedEarly:
      return say("松开太早了：多抱膝一会儿再松开", "Opened too early: hold the tuck longer");
    case RunVerdict::OpenedLate:
      return say("松开太晚了：转回来时就松开", "Opened too late: let go as you come round");
    case RunVerdict::HeadFirst:
      return say("头先着地了：早点抱膝，多抱一会儿", "Head first: tuck sooner, hold it longer");
    case RunVerdict::Crashed:
      return say("撞上了危险物：换个时机起跳", "Hit a hazard: time the jump again");
    case RunVerdict::Landed:
    case RunVerdict::Running:
      break;
  }
  if (poseHeld && scoreShort)
    return say("分数差一点：飞得更高、翻得更多", "Score short: fly higher, flip more");
  return say("再试一次：松开的时机决定落地", "Try again: watch when you let go");
}
