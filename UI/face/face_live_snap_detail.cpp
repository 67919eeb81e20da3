/*
 * Builds the dialog that shows one face snapshot. SceneImage decodes the snapshot, scales it to
 * 618 wide at its own proportions and frames the face in red at the scaled size. FaceImage takes
 * the face from FacePicShow::FacePixmap and scales it to 154 wide. Both fall back to the
 * load-failure picture and get a light grey border. SetSnapInfo puts both pictures, the camera
 * name and the local time into the labels, and the Previous and Next buttons only emit show_pre
 * and show_next for the owner to answer.
 */
#include "face/face_live_snap_detail.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "face/face_pic_show.h"
#include "service_manager.h"
#include "ui_face_live_snap_detail.h"

namespace {

constexpr int kSceneWidth = 618;
constexpr int kFaceWidth = 154;

QImage Failure()
{
    return QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
}

// Height for a width, keeping the picture's proportions; 0 for an empty picture.
int HeightAt(const QImage& image, int width)
{
    // Integer arithmetic truncates: a 1920x1080 picture at width 618 gives 1080*618/1920 = 347.
    return image.width() > 0 ? image.height() * width / image.width() : 0;
}

void Border(QImage& image)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setPen(QPen(QColor(210, 210, 210, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The right and bottom edges are width-1 and height-1, so the frame lies on the last pixel
    // column and row inside the image.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)));
    painter.end();
}

} // namespace

FaceLiveSnapDetail::FaceLiveSnapDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLiveSnapDetail)
{
    // The object names below are set after setupUi, whose name-based auto-connection has already
    // linked on_btnCancel_clicked; Previous and Next are connected to the signals explicitly.
    ui->setupUi(this);
    ui->frameDetails->setObjectName(QStringLiteral("PanelFrame5"));
    ui->frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    ui->label_SnapInfo->setObjectName(QStringLiteral("OptionLabel"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnPre->setObjectName(QStringLiteral("btnStep"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    connect(ui->btnPre, &QPushButton::clicked, this, &FaceLiveSnapDetail::show_pre);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceLiveSnapDetail::show_next);
    ui->label_SnapTimeData->setEnabled(false);
    ui->label_SnapCameraData->setEnabled(false);
}

FaceLiveSnapDetail::~FaceLiveSnapDetail()
{
    delete ui;
}

QImage FaceLiveSnapDetail::SceneImage(const CFaceSnapLogInfo& info)
{
    QImage scene;
    scene.loadFromData(info.snapPicture);
    if (scene.isNull()) {
        scene = Failure();
        scene = scene.scaled(kSceneWidth, HeightAt(scene, kSceneWidth), Qt::IgnoreAspectRatio,
            Qt::FastTransformation);
    } else {
        // The height and the face box are both taken at the 618 wide size, so the box drawn after
        // scaling lines up with the scaled face.
        const int d = HeightAt(scene, kSceneWidth);
        const QRect box
            = FacePicShow::FaceBox(info.faceLeft, info.faceTop, info.faceRight, info.faceBottom, kSceneWidth, d);
        scene = scene.scaled(kSceneWidth, d, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scene);
        painter.setPen(QPen(QColor(0xff, 0, 0), 2));
        painter.drawRect(box);
        painter.end();
    }
    // The failure branch skips the conversion above, so the picture is converted here before
    // Border paints on it.
    scene = scene.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Border(scene);
    return scene;
}

QImage FaceLiveSnapDetail::FaceImage(const CFaceSnapLogInfo& info)
{
    QImage face = FacePicShow::FacePixmap(info.facePicture, info.snapPicture, info.faceLeft, info.faceTop,
        info.faceRight, info.faceBottom)
                      .toImage();
    if (face.isNull())
        face = Failure();
    face = face.scaled(kFaceWidth, HeightAt(face, kFaceWidth), Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Border(face);
    return face;
}

void FaceLiveSnapDetail::SetSnapInfo(const CFaceSnapLogInfo& info)
{
    ui->label_largePic->setPixmap(QPixmap::fromImage(SceneImage(info)));
    ui->label_littlePic->setPixmap(QPixmap::fromImage(FaceImage(info)));
    ui->label_SnapCameraData->setText(QString::fromUtf8(info.cameraName.c_str()));
    ui->label_SnapTimeData->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(info.time)));
}

void FaceLiveSnapDetail::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_live_snap_detail.cpp"
