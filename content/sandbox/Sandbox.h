#pragma once
// "Sandbox": the devices' playground. A checkered ground, boxes that fall and stack, a hinge
// pendulum whose spring target swings every few seconds, a lit sky with shadows and a camera
// that follows the newest box. A click, a touch or Space drops another box.
void RegisterSandbox();
