#pragma once
// Face records: snapshots of the face cameras.

#include <string>

#include <QByteArray>

// One face snapshot. Pictures are encoded image bytes; texts are UTF-8.
class CFaceSnapLogInfo {
public:
    long long id = 0;
    int time = 0;              // seconds since 1970
    std::string cameraName;
    std::string snapFileName;
    QByteArray snapPicture;    // the whole scene
    std::string faceFileName;
    QByteArray facePicture;    // the face cut-out
    // The face box in snapPicture, edges in ten-thousandths of its width and height.
    int faceLeft = 0;
    int faceTop = 0;
    int faceRight = 0;
    int faceBottom = 0;
};
