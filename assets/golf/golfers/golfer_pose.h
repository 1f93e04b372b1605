// The golfer's body as a small 3-D skeleton, posed frame by frame through a swing or a
// putt, and projected as the round's camera sees it: from behind the ball, looking down
// the line to the target, the golfer standing on the left facing the ball.
//
// Model space: x towards the ball (the way the golfer faces), y up, z towards the target;
// the ball at the origin; units are pixels at the ball's depth.
#pragma once

namespace golfers {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b);
V3 operator-(V3 a, V3 b);
V3 operator*(V3 a, double k);
double Length(V3 a);

// The joints and the club of one frame, in model space.
struct Pose {
  V3 ankle[2];  // 0 right (nearer the camera), 1 left
  V3 knee[2];
  V3 hip[2];
  V3 shoulder[2];
  V3 elbow[2];
  V3 hands;
  V3 head;
  V3 clubHead;
  double heelLift = 0;  // 0 flat, 1 the right heel up on its toe (the finish)
  double headTurn = 0;  // 0 looking at the ball, 1 up the line after the ball
};

// Frame `frame` of the full swing (0-32, impact at 25) or of the putt (0-11, impact at 8).
Pose SwingPose(int frame);
Pose PuttPose(int frame);

// The camera's view of a model point: screen offset from the ball and depth (larger is
// farther).
struct Projected {
  double x = 0, y = 0, depth = 0;
};
Projected Project(V3 p);

}  // namespace golfers
