<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
</context>
<context>
    <name>MyMessagBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TxtErrCode</name>
    <message>
        <source>Failed to connect to server.</source>
        <translation>连接服务器失败。</translation>
    </message>
</context>
<context>
    <name>TxtLogStr</name>
    <message>
        <source>User %1 login, result: succeeded</source>
        <translation>用户%1登录，结果：成功</translation>
    </message>
</context>
</TS>
